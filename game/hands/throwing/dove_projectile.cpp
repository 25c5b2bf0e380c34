#include "game/hands/throwing/dove_projectile.h"

#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

namespace {

constexpr const char* kFlightTrigger = "Attack";
// "Attack" with 1, 2 or 3 appended: the three pecks.
constexpr const char* kPeckTriggers[] = {"Attack1", "Attack2", "Attack3"};
constexpr float kBobPeriod = 4.0f;

// From -1 up to +1 and back over each 4 s of game time.
float Bob(float time) {
  // A triangle wave: time 0 gives 2 - 2 - 1 = -1, time 1 gives 0 and time 2 gives 1. It averages
  // zero over a period, so the bobbing adds no lasting height.
  return 2.0f - std::abs(std::fmod(time, kBobPeriod) - 2.0f) - 1.0f;
}

}  // namespace

void DoveProjectile::Describe(engine::assets::TypeDescription<DoveProjectile>& d) {
  d.Field("_animator", &DoveProjectile::_animator)
      .Field("_checkDistance", &DoveProjectile::_checkDistance)
      .Field("_checkRadius", &DoveProjectile::_checkRadius)
      .Field("_jaw", &DoveProjectile::_jaw);
}

void DoveProjectile::SetDirection(const engine::Vector3& direction) {
  _direction = NormalizedOrZero(direction);
  // A zero direction has no heading to look along, so the old rotation stays.
  if (_direction != engine::Vector3(0.0f))
    GetTransform().SetRotation(engine::LookRotation(-_direction));
}

Enemies::Enemy* DoveProjectile::LatchedEnemy() const {
  return _enemy.Get();
}

void DoveProjectile::OnCommission() {
  _goAway = false;
  _enemy = nullptr;
  _latched = false;
  _inAttack = false;
  _attackTimer = 0.0f;
}

void DoveProjectile::OnActivated() {
  // An animator takes triggers only while it is active.
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetTrigger(kFlightTrigger);
}

void DoveProjectile::OnDecommission() {
  _enemy = nullptr;
  _latched = false;
  _goAway = false;
  _inAttack = false;
}

std::span<const std::string_view> DoveProjectile::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {"DoveAttack"};
  return kMethods;
}

void DoveProjectile::OnCallback(std::string_view) {
  DoveAttack();
}

void DoveProjectile::GoAway() {
  _goAway = true;
  // Restarting the lifetime gives two stages: the first time it runs out in `Update` the dove
  // starts climbing, the second time it is decommissioned.
  Lifetime = kLeavingTime;
}

void DoveProjectile::Update() {
  if (!IsCommissioned()) return;
  Lifetime -= engine::Time::Delta();
  if (Lifetime > 0.0f) return;
  if (_goAway) {
    Decommission();
  } else {
    GoAway();
  }
}

void DoveProjectile::FixedUpdate() {
  if (!IsCommissioned()) return;
  const float dt = engine::Time::FixedDelta();
  engine::Transform& self = GetTransform();
  if (_goAway) {
    self.SetPosition(self.Position() + engine::Axis::Up * (Speed * dt));
    return;
  }
  if (Enemies::Enemy* enemy = _enemy.Get()) {
    if (!_inAttack) Circle(*enemy, dt);
    if (_attackTimer <= 0.0f) {
      _inAttack = true;
      if (engine::anim::Animator* animator = _animator.Get())
        animator->SetTrigger(kPeckTriggers[engine::Random::Range(1, 4) - 1]);
      // A rate of 2 gives 0.5 s between pecks, counted from the start of each; a rate of 0 gives
      // one peck and then none.
      _attackTimer = AttackRate > 0.0f ? 1.0f / AttackRate : std::numeric_limits<float>::infinity();
    }
    _attackTimer -= dt;
    return;
  }
  // Tells an enemy that has gone from one never met, which an empty `_enemy` cannot do alone.
  if (_latched) {
    // Its enemy is gone (its level went, or it was removed).
    GoAway();
    return;
  }
  self.SetPosition(self.Position() + _direction * (Speed * dt));
  if (_direction == engine::Vector3(0.0f)) return;
  // Starts half the check distance behind the dove: with a distance of 1 the sweep runs from 0.5
  // behind to 0.5 ahead, so something just passed can still be found.
  const engine::Ray sweep{self.Position() - _direction * (_checkDistance * 0.5f), _direction};
  if (auto hit = engine::physics::Physics::SphereCast(sweep, _checkRadius, _checkDistance, Layers))
    Hit(*hit);
}

void DoveProjectile::Circle(Enemies::Enemy& enemy, float dt) {
  engine::Transform& self = GetTransform();
  Enemies::EnemyBody* body = enemy.Body();
  Enemies::EnemyBone* head = body != nullptr ? body->Head() : nullptr;
  if (head != nullptr) {
    const engine::Vector3 pivot = head->Position();
    const engine::Quaternion turn = engine::Euler(engine::Vector3(0.0f, FlyAroundSpeed * dt, 0.0f));
    // The same turn goes to the offset and the rotation, so the dove keeps its distance from the
    // head and the side it shows to it.
    self.SetPositionAndRotation(pivot + turn * (self.Position() - pivot), turn * self.Rotation());
  }
  self.SetPosition(self.Position() + engine::Axis::Up * (dt * Bob(engine::Time::GameTime())));
}

void DoveProjectile::Hit(const engine::physics::RaycastHit& hit) {
  engine::physics::Collider* collider = hit.GetCollider();
  if (collider == nullptr) return;
  using Utility::ReferencingUtility;
  // Asked before the general case, because an enemy takes no damage on contact; its damage comes
  // from the pecks, the first set off after `FirstAttackDelay`.
  if (Enemies::Enemy* enemy = ReferencingUtility::GetPhysRef<Enemies::Enemy>(*collider)) {
    _enemy = enemy;
    _latched = true;
    _attackTimer = FirstAttackDelay;
    return;
  }
  if (auto* damagable = ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider)) {
    damagable->TakeDamage(Damage, Element);
    if (Effect.Duration != 0.0f) damagable->ApplyCondition(Effect);
  }
  Decommission();
}

void DoveProjectile::DoveAttack() {
  // Cleared before the enemy is looked at, because circling stays stopped for as long as this is
  // set.
  _inAttack = false;
  Enemies::Enemy* enemy = _enemy.Get();
  if (enemy == nullptr) {
    // The enemy went during the peck: nothing to peck, and nothing left to circle.
    if (_latched && !_goAway) GoAway();
    return;
  }
  const engine::Transform& jaw = _jaw ? *_jaw : GetTransform();
  if (Enemies::EnemyBody* body = enemy->Body()) body->PlayKnifeHitFX(jaw.Position(), jaw.Forward());
  enemy->AddDovePower();
  enemy->TakeDamage(Damage, Element);
  if (Effect.Duration != 0.0f) enemy->ApplyCondition(Effect);
  if (enemy->CurrentHealth() <= 0.0f) GoAway();
}

}  // namespace Hands
