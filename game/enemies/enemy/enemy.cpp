#include "game/enemies/enemy/enemy.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/hub/hub.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/elements/conditon_message.h"
#include "game/enemies/movement/enemy_movement.h"

namespace Enemies {

using Data::Elements::Condition;
using Data::Elements::ConditonMessage;

namespace {
constexpr float kRegainBalanceSeconds = 2.5f;
constexpr float kDovePeck = 0.2f;

float Now() {
  return engine::Time::GameTime();
}

engine::Routine KillAfter(Enemy& enemy, float delay) {
  co_await engine::Wait::Seconds(delay);
  enemy.TakeDamage(enemy.CurrentHealth());
}
}  // namespace

void Enemy::Describe(engine::assets::TypeDescription<Enemy>& d) {
  d.Field("_maxHealth", &Enemy::_maxHealth)
      .Field("_fatalMetallicPower", &Enemy::_fatalMetallicPower)
      .Field("_fatalGlassPower", &Enemy::_fatalGlassPower)
      .Field("_fatalIcePower", &Enemy::_fatalIcePower)
      .Field("_fatalMeltPower", &Enemy::_fatalMeltPower)
      .Field("_meltPowerReduceSpeed", &Enemy::_meltPowerReduceSpeed)
      .Field("_blackHoleReduceSpeed", &Enemy::_blackHoleReduceSpeed)
      .Field("_dovePowerReduceSpeed", &Enemy::_dovePowerReduceSpeed)
      .Field("_conditionsProcessor", &Enemy::_conditionsProcessor)
      .Field("_movement", &Enemy::_movement)
      .Field("_body", &Enemy::_body)
      .Field("_sliceRagDollRoot", &Enemy::_sliceRagDollRoot)
      .Field("_ragdollController", &Enemy::_ragdollController)
      .Field("_hitSound", &Enemy::_hitSound)
      .Field("_hitVoiceSound", &Enemy::_hitVoiceSound)
      .Field("_hitSoundsInterval", &Enemy::_hitSoundsInterval);
}

void Enemy::Awake() {
  if (engine::GameObject* rig = _sliceRagDollRoot.Get()) {
    std::vector<engine::physics::Collider*> colliders;
    std::vector<engine::physics::Rigidbody*> bodies;
    rig->GetComponentsInChildren(colliders);
    rig->GetComponentsInChildren(bodies);
    _rigColliders.assign(colliders.begin(), colliders.end());
    _rigRigidbodies.assign(bodies.begin(), bodies.end());
  }
  EnemyMovement* movement = _movement.Get();
  EnemyBody* body = _body.Get();
  if (movement == nullptr || body == nullptr) {
    engine::Log::Error("Enemy:: \"" + GetGameObject().Path() + "\" has no " +
                       (movement == nullptr ? "movement" : "body") +
                       "; it will neither walk nor show what happens to it.");
  }
  if (movement != nullptr && body != nullptr) {
    engine::Ref<EnemyBody> bodyRef = _body;
    BindToLifetime(movement->IsMoving.Subscribe([bodyRef](const bool& moving) {
      if (EnemyBody* b = bodyRef.Get()) b->ToggleMovement(moving);
    }));
  }
  _currentHealth = _maxHealth;
  _conditionsProcessor.SetTarget(this);
  _conditionsProcessor.ReserveConditions();
  BindToLifetime(_conditionsProcessor.ImmobilizationState.Subscribe(
      [this](const bool& state) { OnImmobilization(state); }));
  BindToLifetime(_conditionsProcessor.ConditionAdded.Subscribe(
      [this](const Condition& c) { OnConditionAdded(c); }));
  BindToLifetime(_conditionsProcessor.ConditionUpdated.Subscribe(
      [this](const Condition& c) { OnConditionUpdated(c); }));
  BindToLifetime(_conditionsProcessor.ConditionRemoved.Subscribe(
      [this](const Condition& c) { OnConditionRemoved(c); }));
  if (engine::ragdoll::Puppet* puppet = _ragdollController.Get()) {
    BindToLifetime(puppet->LoseBalance().Subscribe([this] { OnLoseBalance(); }));
    BindToLifetime(puppet->RegainBalance().Subscribe([this] { OnRegainBalance(); }));
  }
}

Data::Contracts::IHealth* Enemy::Target() const {
  return const_cast<Enemy*>(this);
}

void Enemy::Update() {
  const float dt = engine::Time::Delta();
  // Conditions on a corpse still run out and are announced as removed.
  _conditionsProcessor.ProcessConditions(dt);
  if (!IsAlive()) return;

  if (_isRegainingBalance && _regainingBalanceTimer >= 0.0f) {
    _regainingBalanceTimer -= dt;
    if (_regainingBalanceTimer <= 0.0f) {
      _isRegainingBalance = false;
      if (!isImmobilized_) ContinueMovement();
      hasBalance_ = true;
    }
  }
  const float now = Now();
  if (now >= _meltPowerAddTime + _meltPowerReduceDelay && meltPower_ > 0.0f)
    SetMeltPower(meltPower_ - _meltPowerReduceSpeed * dt);
  if (now >= _blackHoleAddTime + _blackHoleReduceDelay && blackHolePower_ > 0.0f && !isInBlackHole_)
    SetBlackHolePower(blackHolePower_ - _blackHoleReduceSpeed * dt);
  if (now >= _doveAddTime + _doveReduceDelay && dovePower_ > 0.0f)
    SetDovePower(dovePower_ - _dovePowerReduceSpeed * dt);

  const EnemyMovement* movement = _movement.Get();
  if (!_attacked && !isImmobilized_ && hasBalance_ && movement != nullptr &&
      movement->DestReached()) {
    _attacked = true;
    Data::Hub::EnemyAttack.OnNext();
  }
}

void Enemy::FixedUpdate() {
  if (!isFlying_) return;
  EnemyBody* body = _body.Get();
  EnemyBone* spine = body != nullptr ? body->MiddleSpine() : nullptr;
  if (spine == nullptr) return;
  spine->SetVelocity(_flyingVelocity);
  _eulerAngles += _flyingRotationSpeed * engine::Time::FixedDelta();
  spine->SetEulerAngles(_eulerAngles);
}

void Enemy::TakeDamage(float damage) {
  if (!IsAlive()) return;
  _currentHealth -= damage;
  const float now = Now();
  if (now >= _lastHitSoundTime + _hitSoundsInterval) {
    _lastHitSoundTime = now;
    Audio::AudioEventExt::PoolPlay(_hitSound);
    Audio::AudioEventExt::PoolPlay(_hitVoiceSound);
  }
  if (_currentHealth <= 0.0f) Die();
}

void Enemy::TakeDamage(float damage, const Data::Symbol*) {
  TakeDamage(damage);
}

void Enemy::Kill() {
  TakeDamage(_currentHealth);
}

void Enemy::Heal(float healValue) {
  _currentHealth += healValue;
}

void Enemy::Die() {
  dead_ = true;
  Data::Hub::EnemyDied.OnNext(this);
  if (EnemyMovement* movement = _movement.Get()) {
    movement->Stop();
    movement->DisablePhysics();
  }
  if (EnemyBody* body = _body.Get()) {
    body->BreakShards();
    body->ApplyDeadAppearance();
  }
  // A frozen statue or a dissolving body keeps its rig as it is.
  if (!IsFrozen() && !isDissolved_) SetRagdollState(engine::ragdoll::PuppetState::Dead);
}

void Enemy::SetRagdollState(engine::ragdoll::PuppetState state) {
  if (engine::ragdoll::Puppet* puppet = _ragdollController.Get()) puppet->SetState(state);
}

void Enemy::ApplyCondition(const Condition& condition) {
  if (isDissolved_) return;
  _conditionsProcessor.ApplyCondition(condition);
}

bool Enemy::HasEffect(const Data::Symbol* element) const {
  return _conditionsProcessor.HasCondition(element);
}

void Enemy::OnConditionAdded(const Condition& condition) {
  if (!IsAlive()) return;
  if (EnemyBody* body = _body.Get()) body->ToggleEffect(condition.Element, true);
  Data::Hub::EnemyConditionAdded.OnNext(ConditonMessage(this, condition));
}

void Enemy::OnConditionUpdated(const Condition& condition) {
  if (EnemyBody* body = _body.Get()) body->UpdateEffect(condition.Element);
}

void Enemy::OnConditionRemoved(const Condition& condition) {
  if (EnemyBody* body = _body.Get()) body->ToggleEffect(condition.Element, false);
  Data::Hub::EnemyConditionRemoved.OnNext(ConditonMessage(this, condition));
}

void Enemy::OnImmobilization(bool state) {
  if (state == isImmobilized_) return;
  if (state) {
    isImmobilized_ = true;
    StopMovement();
  } else if (meltPower_ <= 0.0f && blackHolePower_ <= 0.0f) {
    isImmobilized_ = false;
    ContinueMovement();
  }
}

void Enemy::Chase(const engine::Vector3& dest) {
  if (EnemyMovement* movement = _movement.Get()) {
    movement->SetDestination(dest);
    movement->Move();
  }
}

void Enemy::StopMovement() {
  if (EnemyMovement* movement = _movement.Get()) movement->Stop();
}

void Enemy::ContinueMovement() {
  if (EnemyMovement* movement = _movement.Get()) movement->Move();
}

void Enemy::Push(const engine::Vector3& dir, const engine::Vector3& point, float pushForce) {
  if (EnemyMovement* movement = _movement.Get()) movement->Warp(dir, point, pushForce);
}

bool Enemy::IsFrozen() const {
  const EnemyBody* body = _body.Get();
  return body != nullptr && body->IsFrozen();
}

bool Enemy::IsMoving() const {
  const EnemyMovement* movement = _movement.Get();
  return movement != nullptr && movement->IsMoving.Value();
}

void Enemy::ApplyStiffening(float gauge, float fatal) {
  if (EnemyMovement* movement = _movement.Get())
    movement->SetSpeedModifier(std::min(movement->SpeedModifier(), 1.0f - gauge));
  if (gauge >= fatal) TakeDamage(_currentHealth);
}

void Enemy::SetMetallicPower(float p) {
  metallicPower_ = std::clamp(p, 0.0f, 1.0f);
  if (EnemyBody* body = _body.Get()) body->SetMetallicPower(metallicPower_);
  ApplyStiffening(metallicPower_, _fatalMetallicPower);
}

void Enemy::SetGlassPower(float p) {
  glassPower_ = std::clamp(p, 0.0f, 1.0f);
  if (EnemyBody* body = _body.Get()) body->SetGlassPower(glassPower_);
  ApplyStiffening(glassPower_, _fatalGlassPower);
}

void Enemy::SetIcePower(float p) {
  icePower_ = std::clamp(p, 0.0f, 1.0f);
  if (EnemyBody* body = _body.Get()) body->SetIcePower(icePower_);
  ApplyStiffening(icePower_, _fatalIcePower);
}

void Enemy::SetPumpPower(float p) {
  pumpPower_ = std::clamp(p, 0.0f, 1.0f);
  if (EnemyBody* body = _body.Get()) body->SetPumpPower(pumpPower_);
}

void Enemy::SetMeltPower(float p) {
  if (p > 0.0f && isFlying_) return;
  meltPower_ = std::clamp(p, 0.0f, 1.0f);
  if (EnemyBody* body = _body.Get()) body->SetMeltPower(meltPower_);
  Hold(meltPower_);
  if (meltPower_ >= _fatalMeltPower) TakeDamage(_currentHealth);
}

void Enemy::AddMeltPower(float p) {
  SetMeltPower(meltPower_ + p);
  _meltPowerAddTime = Now();
}

void Enemy::SetBlackHolePower(float p) {
  blackHolePower_ = std::clamp(p, 0.0f, 1.0f);
  if (EnemyBody* body = _body.Get()) body->SetBlackHolePower(p);
  Hold(blackHolePower_);
}

void Enemy::AddBlackHolePower(float p) {
  SetBlackHolePower(blackHolePower_ + p);
  _blackHoleAddTime = Now();
}

void Enemy::SetDovePower(float p) {
  dovePower_ = std::clamp(p, 0.0f, 1.0f);
  if (EnemyBody* body = _body.Get()) body->SetDovePower(p);
  Hold(dovePower_);
}

void Enemy::AddDovePower() {
  SetDovePower(dovePower_ + kDovePeck);
  _doveAddTime = Now();
}

void Enemy::Hold(float gauge) {
  if (gauge > 0.0f && !isImmobilized_) {
    isImmobilized_ = true;
    StopMovement();
  } else if (gauge <= 0.0f && !_conditionsProcessor.ImmobilizationState.Value() && isImmobilized_) {
    isImmobilized_ = false;
    ContinueMovement();
  }
}

void Enemy::OnLoseBalance() {
  StopMovement();
  if (EnemyBody* body = _body.Get()) body->BreakShards();
  hasBalance_ = false;
}

void Enemy::OnRegainBalance() {
  StartRegaininBalance();
}

void Enemy::StartRegaininBalance() {
  _isRegainingBalance = true;
  _regainingBalanceTimer = kRegainBalanceSeconds;
}

void Enemy::Stun() {
  StopMovement();
  SetRagdollState(engine::ragdoll::PuppetState::Dead);
  if (EnemyBody* body = _body.Get()) {
    body->BreakProtectiveElements();
    body->BreakShards();
  }
}

void Enemy::BreakStun() {
  SetRagdollState(engine::ragdoll::PuppetState::Alive);
}

void Enemy::Fly(const engine::Vector3& velocity, const engine::Vector3& rotationSpeed) {
  if (meltPower_ > 0.0f) SetMeltPower(0.0f);
  Stun();
  EnemyBody* body = _body.Get();
  if (body != nullptr) body->ToggleGravity(false);
  _flyingVelocity = velocity;
  _flyingRotationSpeed = rotationSpeed;
  EnemyBone* spine = body != nullptr ? body->MiddleSpine() : nullptr;
  _eulerAngles = spine != nullptr ? spine->EulerAngles() : engine::Vector3(0.0f);
  isFlying_ = true;
}

void Enemy::KillWithDelay(float delay) {
  StartRoutine(KillAfter(*this, delay));
}

void Enemy::Dissolve() {
  isDissolved_ = true;
  _conditionsProcessor.RemoveAllConditions();
  TakeDamage(_currentHealth);
  if (EnemyMovement* movement = _movement.Get()) movement->DisablePhysics();
  if (EnemyBody* body = _body.Get()) body->Dissolve();
}

void Enemy::AddSlice() {
  if (IsAlive()) {
    _currentHealth = 0.0f;
    dead_ = true;
    Data::Hub::EnemyDied.OnNext(this);
  }
  if (EnemyMovement* movement = _movement.Get()) {
    movement->Stop();
    movement->DisablePhysics();
  }
  EnemyBody* body = _body.Get();
  if (body != nullptr) {
    body->BreakShards();
    body->ApplyDeadAppearance();
  }
  if (engine::ragdoll::Puppet* puppet = _ragdollController.Get()) {
    puppet->SetEnabled(false);
    if (!IsFrozen() && !isDissolved_) puppet->SetState(engine::ragdoll::PuppetState::Dead);
  }
  for (const auto& rigidbody : _rigRigidbodies)
    if (engine::physics::Rigidbody* b = rigidbody.Get()) b->SetIsKinematic(false);
  for (const auto& collider : _rigColliders)
    if (engine::physics::Collider* c = collider.Get()) c->SetEnabled(true);
  if (body != nullptr) body->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace Enemies
