#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/elements/contracts.h"
#include "game/enemies/protection/protective_element_contract.h"

namespace Enemies {

class Enemy;
class EnemyShard;

// One hittable bone of an enemy's ragdoll: what hands actually hit. It applies its own
// multipliers, lets an intact armour piece on it take the damage and block conditions, passes
// the rest to its enemy, knocks its ragdoll muscle and throws its loose shards off once.
//
// Its collider, rigid body and muscle are the ones on its own object unless authored otherwise
// (the ragdoll builds them there); they are looked up on first use.
class EnemyBone final : public engine::Component, public Data::Contracts::IDamagable {
 public:
  // Muscle hits on every bone; a debug option turns them off.
  static inline bool HitMuscleEnabled = true;

  static void Describe(engine::assets::TypeDescription<EnemyBone>& d);

  // The armour piece if the bone has one (standing or broken), else the enemy.
  Data::Contracts::IHealth* Target() const override;
  Data::Contracts::TargetType Type() const override;
  void TakeDamage(float damage) override;
  void TakeDamage(float damage, const Data::Symbol* element) override;
  // Kills the enemy, armour or not.
  void Kill() override;
  void Heal(float healValue) override;
  void ApplyCondition(const Data::Elements::Condition& condition) override;

  void HitMuscle(const engine::Vector3& force, const engine::Vector3& position);
  void BreakShards();
  void BreakProtectiveElement();
  void ToggleCollider(bool state);
  void ToggleGravity(bool state);
  void SetTrigger(bool state);
  void PushEnemy(const engine::Vector3& dir, const engine::Vector3& point, float pushForce);

  engine::Vector3 Position() const;
  void SetPosition(const engine::Vector3& position);
  engine::Vector3 Up() const;
  void SetUp(const engine::Vector3& up);
  engine::Vector3 EulerAngles() const;
  void SetEulerAngles(const engine::Vector3& degrees);
  engine::Vector3 Velocity() const;
  void SetVelocity(const engine::Vector3& velocity);

  Enemy* GetEnemy() const { return _enemy.Get(); }
  Protection::IProtectiveElement* ProtectiveElement() const { return _protectiveElement.Get(); }
  bool HasProtection() const noexcept { return _hasProtection; }
  bool ShardsBroken() const noexcept { return _shardsBroken; }
  engine::physics::Collider* BoneCollider() const;
  engine::physics::Rigidbody* BoneRigidbody() const;

 protected:
  void Start() override;

 private:
  // The hit shows on the living enemy's model.
  void ShowHit(const Data::Symbol* element) const;
  // The armour piece while it stands, else null.
  Protection::IProtectiveElement* LiveProtection() const;

  engine::Ref<Enemy> _enemy;
  Data::Elements::DamageSettings _damageSettings;
  std::vector<const Data::Symbol*> _tapticFeedbeck;
  mutable engine::Ref<engine::physics::Collider> _collider;
  mutable engine::Ref<engine::physics::Rigidbody> _rigidbody;
  std::vector<engine::Ref<EnemyShard>> _shards;
  bool _hasProtection = false;
  engine::Ref<Protection::IProtectiveElement> _protectiveElement;
  engine::Ref<engine::ragdoll::Muscle> _muscle;
  static constexpr float _unPin = 5.0f;
  bool _shardsBroken = false;
};

}  // namespace Enemies
