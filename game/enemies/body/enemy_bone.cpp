#include "game/enemies/body/enemy_bone.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/services/haptics.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_shard.h"
#include "game/enemies/enemy/enemy.h"

namespace Enemies {

using Data::Contracts::TargetType;

namespace {
constexpr float kShardImpulse = 7.0f;
// Normalised before use, so only the direction counts. Together with the strength of 7 the impulse
// is about (0, 6.26, -3.13).
const engine::Vector3 kShardDirection{0.0f, 1.0f, -0.5f};
const engine::Vector3 kShardSpin{-15.0f, 0.0f, 0.0f};
}  // namespace

void EnemyBone::Describe(engine::assets::TypeDescription<EnemyBone>& d) {
  d.Field("_enemy", &EnemyBone::_enemy)
      .Field("_damageSettings", &EnemyBone::_damageSettings)
      .Field("_tapticFeedbeck", &EnemyBone::_tapticFeedbeck)
      .Field("_collider", &EnemyBone::_collider)
      .Field("_rigidbody", &EnemyBone::_rigidbody)
      .Field("_shards", &EnemyBone::_shards);
}

namespace {
// Thrown blades stick in a bone as its children: room for a volley's worth at once from the
// start (a crowd under fire collects several in one limb before they fall away).
constexpr std::size_t kStuckRoom = 8;
}  // namespace

void EnemyBone::Start() {
  GetTransform().ReserveChildren(GetTransform().ChildCount() + kStuckRoom);
  auto* found = GetGameObject().GetComponentInChildren<Protection::IProtectiveElement>(true);
  // Only a piece worn right on this bone protects it.
  if (found != nullptr && found->Root() != nullptr &&
      found->Root()->GetTransform().Parent() == &GetTransform()) {
    _protectiveElement = found;
    _hasProtection = true;
  }
}

// A collider set in the data is used as it is; otherwise the bone's own is looked up. When there
// is none the result is null, and the next call searches again.
engine::physics::Collider* EnemyBone::BoneCollider() const {
  if (!_collider) _collider = GetGameObject().GetComponent<engine::physics::Collider>();
  return _collider.Get();
}

engine::physics::Rigidbody* EnemyBone::BoneRigidbody() const {
  if (!_rigidbody) _rigidbody = GetGameObject().GetComponent<engine::physics::Rigidbody>();
  return _rigidbody.Get();
}

// The test for whether armour still shields the bone. A piece can still exist after its health is
// gone, so a non-null reference alone is not enough.
Protection::IProtectiveElement* EnemyBone::LiveProtection() const {
  Protection::IProtectiveElement* element = _protectiveElement.Get();
  return element != nullptr && element->IsAlive() ? element : nullptr;
}

// Returns the armour for as long as its object exists, without asking whether it is alive, which
// differs from `LiveProtection`.
Data::Contracts::IHealth* EnemyBone::Target() const {
  if (Protection::IProtectiveElement* element = _protectiveElement.Get()) return element;
  return _enemy.Get();
}

TargetType EnemyBone::Type() const {
  return _hasProtection ? TargetType::ProtectiveElement : TargetType::Creature;
}

void EnemyBone::TakeDamage(float damage, const Data::Symbol* element) {
  const bool pulses =
      std::any_of(_tapticFeedbeck.begin(), _tapticFeedbeck.end(),
                  [&](const Data::Symbol* s) { return Data::Symbol::Equals(s, element); });
  if (pulses) engine::services::Haptics::MediumPulse();
  ShowHit(element);
  const float dealt = _damageSettings.GetMultiplier(element) * damage;
  if (Protection::IProtectiveElement* armour = LiveProtection()) {
    armour->TakeDamage(dealt, element);
  } else if (Enemy* enemy = _enemy.Get()) {
    enemy->TakeDamage(dealt);
  }
}

void EnemyBone::TakeDamage(float damage) {
  ShowHit(nullptr);
  if (Protection::IProtectiveElement* armour = LiveProtection()) {
    armour->TakeDamage(damage);
  } else if (Enemy* enemy = _enemy.Get()) {
    enemy->TakeDamage(damage);
  }
}

void EnemyBone::ShowHit(const Data::Symbol* element) const {
  Enemy* enemy = _enemy.Get();
  EnemyBody* body = enemy != nullptr && enemy->IsAlive() ? enemy->Body() : nullptr;
  if (body != nullptr) body->ShowHit(element);
}

// Live armour does not stop this; the enemy is killed directly.
void EnemyBone::Kill() {
  if (Enemy* enemy = _enemy.Get()) enemy->Kill();
}

void EnemyBone::Heal(float healValue) {
  if (Enemy* enemy = _enemy.Get()) enemy->Heal(healValue);
}

void EnemyBone::ApplyCondition(const Data::Elements::Condition& condition) {
  if (LiveProtection() != nullptr) return;
  if (Enemy* enemy = _enemy.Get()) enemy->ApplyCondition(condition);
}

void EnemyBone::HitMuscle(const engine::Vector3& force, const engine::Vector3& position) {
  if (!HitMuscleEnabled || LiveProtection() != nullptr) return;
  if (!_muscle) _muscle = GetGameObject().GetComponent<engine::ragdoll::Muscle>();
  if (engine::ragdoll::Muscle* muscle = _muscle.Get()) muscle->Hit(_unPin, force, position);
}

// Works once per bone. A call refused because of live armour leaves the flag unset, so the shards
// can still break later, when the armour is gone.
void EnemyBone::BreakShards() {
  if (_shardsBroken || LiveProtection() != nullptr) return;
  _shardsBroken = true;
  const engine::Vector3 impulse = glm::normalize(kShardDirection) * kShardImpulse;
  for (const engine::Ref<EnemyShard>& ref : _shards) {
    EnemyShard* shard = ref.Get();
    if (shard == nullptr) continue;
    // Detached first, so that the shard flies on its own instead of following the bone.
    shard->GetTransform().SetParent(nullptr);
    shard->TogglePhysics(true);
    shard->AddForce(impulse, engine::physics::ForceMode::Impulse);
    shard->AddTorque(kShardSpin, engine::physics::ForceMode::Impulse);
  }
}

void EnemyBone::BreakProtectiveElement() {
  // Takes exactly the health that is left through the plain damage call, so no multiplier can
  // leave a remainder.
  if (Protection::IProtectiveElement* armour = LiveProtection())
    armour->TakeDamage(armour->CurrentHealth());
}

void EnemyBone::ToggleCollider(bool state) {
  if (engine::physics::Collider* collider = BoneCollider()) collider->SetEnabled(state);
}

void EnemyBone::ToggleGravity(bool state) {
  if (engine::physics::Rigidbody* body = BoneRigidbody()) body->SetUseGravity(state);
}

void EnemyBone::SetTrigger(bool state) {
  if (engine::physics::Collider* collider = BoneCollider()) collider->SetIsTrigger(state);
}

void EnemyBone::PushEnemy(const engine::Vector3& dir, const engine::Vector3& point,
                          float pushForce) {
  if (Enemy* enemy = _enemy.Get()) enemy->Push(dir, point, pushForce);
}

engine::Vector3 EnemyBone::Position() const {
  return GetTransform().Position();
}

void EnemyBone::SetPosition(const engine::Vector3& position) {
  GetTransform().SetPosition(position);
}

engine::Vector3 EnemyBone::Up() const {
  return GetTransform().Up();
}

void EnemyBone::SetUp(const engine::Vector3& up) {
  // A zero vector has no direction, and normalising it would put NaNs into the rotation.
  if (glm::length(up) <= 0.0f) return;
  engine::Transform& t = GetTransform();
  // The turn that carries the current up axis onto the wanted one, applied on top of the present
  // rotation instead of replacing it.
  const engine::Quaternion turn(t.Up(), glm::normalize(up));
  t.SetRotation(turn * t.Rotation());
}

engine::Vector3 EnemyBone::EulerAngles() const {
  return GetTransform().EulerAnglesWorld();
}

void EnemyBone::SetEulerAngles(const engine::Vector3& degrees) {
  GetTransform().SetRotation(engine::Euler(degrees));
}

// A bone without a rigidbody reports zero velocity, and `SetVelocity` does nothing on it.
engine::Vector3 EnemyBone::Velocity() const {
  const engine::physics::Rigidbody* body = BoneRigidbody();
  return body != nullptr ? body->Velocity() : engine::Vector3(0.0f);
}

void EnemyBone::SetVelocity(const engine::Vector3& velocity) {
  if (engine::physics::Rigidbody* body = BoneRigidbody()) body->SetVelocity(velocity);
}

}  // namespace Enemies
