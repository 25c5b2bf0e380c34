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
// Wait between the puppet's regained balance and the enemy walking and attacking again.
constexpr float kRegainBalanceSeconds = 2.5f;
// Five pecks in a row fill the dove gauge from 0 to 1.
constexpr float kDovePeck = 0.2f;

float Now() {
  return engine::Time::GameTime();
}

engine::Routine KillAfter(Enemy& enemy, float delay) {
  co_await engine::Wait::Seconds(delay);
  // The health is read after the wait, so healing during the delay cannot leave the enemy alive.
  enemy.TakeDamage(enemy.CurrentHealth());
}
}  // namespace

void Enemy::Describe(engine::assets::TypeDescription<Enemy>& d) {
  d.Field("_maxHealth", &Enemy::_maxHealth)
      .Field("_fatalMetallicPower", &Enemy::metallic_, &PowerGauge::fatal)
      .Field("_fatalGlassPower", &Enemy::glass_, &PowerGauge::fatal)
      .Field("_fatalIcePower", &Enemy::ice_, &PowerGauge::fatal)
      .Field("_fatalMeltPower", &Enemy::melt_, &PowerGauge::fatal)
      .Field("_meltPowerReduceSpeed", &Enemy::melt_, &PowerGauge::reduceSpeed)
      .Field("_blackHoleReduceSpeed", &Enemy::blackHole_, &PowerGauge::reduceSpeed)
      .Field("_dovePowerReduceSpeed", &Enemy::dove_, &PowerGauge::reduceSpeed)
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
  // The enemy is its own health pool. The cast is needed because the contract returns a mutable
  // pool from a const method.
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
  if (melt_.Drains(now)) SetMeltPower(melt_.Drained(dt));
  if (blackHole_.Drains(now) && !isInBlackHole_) SetBlackHolePower(blackHole_.Drained(dt));
  if (dove_.Drains(now)) SetDovePower(dove_.Drained(dt));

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
  // Set again on every physics step, so collisions cannot slow the flight down for long.
  spine->SetVelocity(_flyingVelocity);
  // The angles are summed here instead of read back from the bone, since one rotation has several
  // Euler forms. At 90 degrees per second, a step of 0.02 s adds 1.8.
  _eulerAngles += _flyingRotationSpeed * engine::Time::FixedDelta();
  spine->SetEulerAngles(_eulerAngles);
}

void Enemy::TakeDamage(float damage) {
  // Keeps a corpse from dying, and being announced, a second time.
  if (!IsAlive()) return;
  _currentHealth -= damage;
  const float now = Now();
  // Only the sounds are limited, not the damage: condition damage arrives every frame and would
  // otherwise play them each time.
  if (now >= _lastHitSoundTime + _hitSoundsInterval) {
    _lastHitSoundTime = now;
    Audio::AudioEventExt::PoolPlay(_hitSound);
    Audio::AudioEventExt::PoolPlay(_hitVoiceSound);
  }
  if (_currentHealth <= 0.0f) Die();
}

// The element is ignored here, because a bone has already applied its multiplier before passing
// the damage on.
void Enemy::TakeDamage(float damage, const Data::Symbol*) {
  TakeDamage(damage);
}

void Enemy::Kill() {
  // Subtracting the health from itself leaves exactly 0, which counts as dead; the usual hit
  // sounds and death steps follow.
  TakeDamage(_currentHealth);
}

void Enemy::Heal(float healValue) {
  _currentHealth += healValue;
}

void Enemy::Die() {
  // Set before the announcement, so that listeners already find the enemy dead.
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
  // A corpse still takes conditions until it dissolves.
  if (isDissolved_) return;
  _conditionsProcessor.ApplyCondition(condition);
}

bool Enemy::HasEffect(const Data::Symbol* element) const {
  return _conditionsProcessor.HasCondition(element);
}

void Enemy::OnConditionAdded(const Condition& condition) {
  // A fatal pair kills before the processor announces the newcomer, so the condition that
  // completed the pair arrives here on a dead enemy and is neither shown nor announced.
  if (!IsAlive()) return;
  if (EnemyBody* body = _body.Get()) body->ToggleEffect(condition.Element, true);
  Data::Hub::EnemyConditionAdded.OnNext(ConditonMessage(this, condition));
}

void Enemy::OnConditionUpdated(const Condition& condition) {
  if (EnemyBody* body = _body.Get()) body->UpdateEffect(condition.Element);
}

void Enemy::OnConditionRemoved(const Condition& condition) {
  // There is no check for life here, so effects still on a corpse are switched off when they run
  // out.
  if (EnemyBody* body = _body.Get()) body->ToggleEffect(condition.Element, false);
  Data::Hub::EnemyConditionRemoved.OnNext(ConditonMessage(this, condition));
}

void Enemy::OnImmobilization(bool state) {
  if (state == isImmobilized_) return;
  if (state) {
    isImmobilized_ = true;
    StopMovement();
  } else if (melt_.level <= 0.0f && blackHole_.level <= 0.0f) {
    // Released only once melt and black hole are empty; the dove's gauge is not asked.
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

void Enemy::ApplyStiffening(const PowerGauge& gauge) {
  // The cap only ever lowers the speed; nothing raises it again.
  if (EnemyMovement* movement = _movement.Get())
    movement->SetSpeedModifier(std::min(movement->SpeedModifier(), 1.0f - gauge.level));
  KillIfFatal(gauge);
}

void Enemy::KillIfFatal(const PowerGauge& gauge) {
  if (gauge.IsFatal()) TakeDamage(_currentHealth);
}

void Enemy::SetMetallicPower(float p) {
  const float level = metallic_.Set(p);
  if (EnemyBody* body = _body.Get()) body->SetMetallicPower(level);
  ApplyStiffening(metallic_);
}

void Enemy::SetGlassPower(float p) {
  const float level = glass_.Set(p);
  if (EnemyBody* body = _body.Get()) body->SetGlassPower(level);
  ApplyStiffening(glass_);
}

void Enemy::SetIcePower(float p) {
  const float level = ice_.Set(p);
  if (EnemyBody* body = _body.Get()) body->SetIcePower(level);
  ApplyStiffening(ice_);
}

void Enemy::SetPumpPower(float p) {
  const float level = pump_.Set(p);
  if (EnemyBody* body = _body.Get()) body->SetPumpPower(level);
}

void Enemy::SetMeltPower(float p) {
  if (p > 0.0f && isFlying_) return;
  const float level = melt_.Set(p);
  if (EnemyBody* body = _body.Get()) body->SetMeltPower(level);
  Hold(level);
  KillIfFatal(melt_);
}

void Enemy::AddMeltPower(float p) {
  SetMeltPower(melt_.level + p);
  melt_.RoseAt(Now());
}

void Enemy::SetBlackHolePower(float p) {
  const float level = blackHole_.Set(p);
  // The body gets the value asked for, unclamped, on purpose.
  if (EnemyBody* body = _body.Get()) body->SetBlackHolePower(p);
  Hold(level);
}

void Enemy::AddBlackHolePower(float p) {
  SetBlackHolePower(blackHole_.level + p);
  blackHole_.RoseAt(Now());
}

void Enemy::SetDovePower(float p) {
  const float level = dove_.Set(p);
  // Unclamped for the body, as for the black hole.
  if (EnemyBody* body = _body.Get()) body->SetDovePower(p);
  Hold(level);
}

void Enemy::AddDovePower() {
  SetDovePower(dove_.level + kDovePeck);
  dove_.RoseAt(Now());
}

// Each gauge looks only at itself and the conditions, never at the other gauges.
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
  // Blocks the attack until the timer in Update gives the balance back.
  hasBalance_ = false;
}

void Enemy::OnRegainBalance() {
  StartRegaininBalance();
}

// Balance is not restored here but in Update, when the timer runs out; another call starts the
// full 2.5 s again.
void Enemy::StartRegaininBalance() {
  _isRegainingBalance = true;
  _regainingBalanceTimer = kRegainBalanceSeconds;
}

void Enemy::Stun() {
  StopMovement();
  // The puppet's dead state only makes the ragdoll limp; the enemy keeps its health and can still
  // be killed.
  SetRagdollState(engine::ragdoll::PuppetState::Dead);
  if (EnemyBody* body = _body.Get()) {
    body->BreakProtectiveElements();
    body->BreakShards();
  }
}

void Enemy::BreakStun() {
  // Restores the ragdoll only; the movement that Stun stopped is not restarted here.
  SetRagdollState(engine::ragdoll::PuppetState::Alive);
}

void Enemy::Fly(const engine::Vector3& velocity, const engine::Vector3& rotationSpeed) {
  if (melt_.level > 0.0f) SetMeltPower(0.0f);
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
  // Set first: a condition applied while the list is being cleared is refused, and Die leaves the
  // ragdoll as it is.
  isDissolved_ = true;
  _conditionsProcessor.RemoveAllConditions();
  TakeDamage(_currentHealth);
  if (EnemyMovement* movement = _movement.Get()) movement->DisablePhysics();
  if (EnemyBody* body = _body.Get()) body->Dissolve();
}

void Enemy::AddSlice() {
  // The death is marked directly, without hit sounds, and announced only if the enemy was alive.
  // The steps below run for a corpse too, so a dead enemy can still be cut.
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
  // Rig parts are no longer kinematic and collide again, so the cut pieces move under physics.
  // Parts that have gone since Awake are skipped.
  for (const auto& rigidbody : _rigRigidbodies)
    if (engine::physics::Rigidbody* b = rigidbody.Get()) b->SetIsKinematic(false);
  for (const auto& collider : _rigColliders)
    if (engine::physics::Collider* c = collider.Get()) c->SetEnabled(true);
  if (body != nullptr) body->SetEnabled(false);
  SetEnabled(false);
}

}  // namespace Enemies
