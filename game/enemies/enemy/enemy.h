#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet.h"
#include "game/core/audio/audio_event.h"
#include "game/enemies/conditions/conditions_processor.h"
#include "game/enemies/elements/contracts.h"
#include "game/enemies/enemy/power_gauge.h"

namespace Enemies {

class EnemyBody;
class EnemyMovement;

// The root of every enemy: its health, its conditions, its power gauges (filled by the beam
// hands, each from 0 to 1) and the states that decide whether it walks, stands, flies or lies
// dead. It drives its movement and its body, and tells the rest of the game what happens only
// through the hub: `EnemyDied`, `EnemyAttack` (once in its life), `EnemyConditionAdded` and
// `EnemyConditionRemoved`. Enemies belong to their level; they are not pooled, and stay in the
// scene when dead. Their timing runs on the engine's frame delta and game clock.
class Enemy final : public engine::Component,
                    public engine::FrameUpdate,
                    public engine::PhysicsStepUpdate,
                    public Data::Contracts::IHealth,
                    public Data::Contracts::IDamagable {
 public:
  static void Describe(engine::assets::TypeDescription<Enemy>& d);

  // IHealth
  float MaxHealth() const override { return _maxHealth; }
  float CurrentHealth() const override { return _currentHealth; }
  engine::GameObject* Root() const override { return &GetGameObject(); }

  // IDamagable; an enemy has no multipliers of its own (its bones have).
  Data::Contracts::IHealth* Target() const override;
  Data::Contracts::TargetType Type() const override {
    return Data::Contracts::TargetType::Creature;
  }
  void TakeDamage(float damage) override;
  void TakeDamage(float damage, const Data::Symbol* element) override;
  void Kill() override;
  // No cap, and no check of being alive: a dead enemy stays dead.
  void Heal(float healValue) override;
  // Ignored once dissolved; a dead enemy still takes them (they run out and are announced).
  void ApplyCondition(const Data::Elements::Condition& condition) override;

  void Chase(const engine::Vector3& dest);
  void StopMovement();
  void ContinueMovement();
  void Push(const engine::Vector3& dir, const engine::Vector3& point, float pushForce);

  void AddMetallicPower(float p) { SetMetallicPower(MetallicPower() + p); }
  void AddGlassPower(float p) { SetGlassPower(GlassPower() + p); }
  void AddIcePower(float p) { SetIcePower(IcePower() + p); }
  void AddPumpPower(float p) { SetPumpPower(PumpPower() + p); }
  void AddMeltPower(float p);
  void AddBlackHolePower(float p);
  void AddDovePower();
  void SetMetallicPower(float p);
  void SetGlassPower(float p);
  void SetIcePower(float p);
  void SetPumpPower(float p);
  // A rise is ignored while the enemy flies.
  void SetMeltPower(float p);
  void SetBlackHolePower(float p);
  void ReduceMeltPower(float p) { SetMeltPower(MeltPower() - p); }
  void ReduceBlackHolePower(float p) { SetBlackHolePower(BlackHolePower() - p); }

  void Dissolve();
  void Stun();
  void BreakStun();
  // Floats away from now on; the caller ends the flight with `KillWithDelay`.
  void Fly(const engine::Vector3& velocity, const engine::Vector3& rotationSpeed);
  void KillWithDelay(float delay);
  // Cut apart: the slice rig takes over from the ragdoll, and the enemy does nothing more.
  void AddSlice();
  bool HasEffect(const Data::Symbol* element) const;

  // The ragdoll's balance events.
  void OnLoseBalance();
  void OnRegainBalance();

  // Death is for good: healing a dead enemy raises the number, nothing more.
  bool IsAlive() const noexcept { return _currentHealth > 0.0f && !dead_; }
  bool IsFrozen() const;
  bool IsMoving() const;
  bool IsImmobilized() const noexcept { return isImmobilized_; }
  bool IsDissolved() const noexcept { return isDissolved_; }
  bool HasBalance() const noexcept { return hasBalance_; }
  bool IsFlying() const noexcept { return isFlying_; }
  bool IsInBlackHole() const noexcept { return isInBlackHole_; }
  void SetIsInBlackHole(bool value) noexcept { isInBlackHole_ = value; }
  bool IsBubbled() const noexcept { return isBubbled_; }
  void SetIsBubbled(bool value) noexcept { isBubbled_ = value; }
  float MetallicPower() const noexcept { return metallic_.level; }
  float GlassPower() const noexcept { return glass_.level; }
  float PumpPower() const noexcept { return pump_.level; }
  float IcePower() const noexcept { return ice_.level; }
  float MeltPower() const noexcept { return melt_.level; }
  float BlackHolePower() const noexcept { return blackHole_.level; }
  float DovePower() const noexcept { return dove_.level; }
  EnemyBody* Body() const { return _body.Get(); }
  EnemyMovement* Movement() const { return _movement.Get(); }
  engine::ragdoll::Puppet* RagdollController() const { return _ragdollController.Get(); }
  ConditionsProcessor& Conditions() noexcept { return _conditionsProcessor; }
  const ConditionsProcessor& Conditions() const noexcept { return _conditionsProcessor; }
  engine::rx::Subject<Data::Elements::Condition>& EffectAdded() noexcept {
    return _conditionsProcessor.ConditionAdded;
  }
  engine::rx::Subject<Data::Elements::Condition>& EffectRemoved() noexcept {
    return _conditionsProcessor.ConditionRemoved;
  }

  void Update() override;
  void FixedUpdate() override;

 protected:
  void Awake() override;

 private:
  void Die();
  void SetDovePower(float p);
  // Metallic, glass and ice: the speed cap, then death at the threshold.
  void ApplyStiffening(const PowerGauge& gauge);
  void Hold(float gauge);
  void KillIfFatal(const PowerGauge& gauge);
  void OnImmobilization(bool state);
  void OnConditionAdded(const Data::Elements::Condition& condition);
  void OnConditionUpdated(const Data::Elements::Condition& condition);
  void OnConditionRemoved(const Data::Elements::Condition& condition);
  void StartRegaininBalance();
  void SetRagdollState(engine::ragdoll::PuppetState state);

  float _maxHealth = 100.0f;
  ConditionsProcessor _conditionsProcessor;
  engine::Ref<EnemyMovement> _movement;
  engine::Ref<EnemyBody> _body;
  engine::Ref<engine::GameObject> _sliceRagDollRoot;
  engine::Ref<engine::ragdoll::Puppet> _ragdollController;
  const Audio::AudioEvent* _hitSound = nullptr;
  const Audio::AudioEvent* _hitVoiceSound = nullptr;
  float _hitSoundsInterval = 0.6f;

  // The gauges; content sets their thresholds and rates by the names in `Describe`.
  PowerGauge metallic_{.fatal = 0.95f};
  PowerGauge glass_{.fatal = 0.95f};
  PowerGauge pump_;
  PowerGauge ice_{.fatal = 0.95f};
  PowerGauge melt_{.fatal = 0.95f, .reduceSpeed = 0.5f, .reduceDelay = 0.3f};
  PowerGauge blackHole_{.reduceSpeed = 0.5f, .reduceDelay = 0.3f};
  PowerGauge dove_{.reduceSpeed = 0.2f, .reduceDelay = 4.0f};

  bool isImmobilized_ = false;
  bool isDissolved_ = false;
  bool hasBalance_ = true;
  bool isInBlackHole_ = false;
  bool isBubbled_ = false;
  bool isFlying_ = false;
  bool _attacked = false;
  bool dead_ = false;
  float _currentHealth = 0.0f;
  float _lastHitSoundTime = 0.0f;
  bool _isRegainingBalance = false;
  float _regainingBalanceTimer = 0.0f;
  engine::Vector3 _flyingVelocity{0.0f};
  engine::Vector3 _flyingRotationSpeed{0.0f};
  engine::Vector3 _eulerAngles{0.0f};
  std::vector<engine::Ref<engine::physics::Collider>> _rigColliders;
  std::vector<engine::Ref<engine::physics::Rigidbody>> _rigRigidbodies;
};

}  // namespace Enemies
