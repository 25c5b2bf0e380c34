#pragma once

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/rx/reactive_property.h"

namespace Enemies {

// How an enemy walks to its one destination (the player's position when its stop activates) and
// stops there; the enemy then attacks. The enemy talks only to this base; its template picks the
// variant. The arrival test runs in the physics step.
class EnemyMovement : public engine::Component, public engine::PhysicsStepUpdate {
 public:
  static void Describe(engine::assets::TypeDescription<EnemyMovement>& d);

  virtual bool DestReached() const = 0;
  virtual float SpeedModifier() const { return speedModifier_; }
  virtual void SetSpeedModifier(float value) { speedModifier_ = value; }
  float CurrentSpeed() const { return _maxSpeed * SpeedModifier(); }
  // How near its destination the enemy stops to attack.
  float StoppingDistance() const noexcept { return _stoppingDistance; }
  virtual void SetDestination(const engine::Vector3& dest) = 0;
  virtual void Move() = 0;
  virtual void Stop() = 0;
  // Ends movement for good (death, dissolve, slicing).
  virtual void DisablePhysics() = 0;
  virtual void Warp(const engine::Vector3& dir, const engine::Vector3& point, float pushForce) = 0;

  bool HasDestination() const noexcept { return hasDestination_; }

  // Whether the enemy walks; the body's walking animation follows it. Only the movement sets it.
  engine::rx::ReactiveProperty<bool> IsMoving{false};

 protected:
  void SetHasDestination(bool has) noexcept { hasDestination_ = has; }

  float _maxSpeed = 3.5f;
  float _stoppingDistance = 1.0f;
  float _rotationSpeed = 15.0f;

 private:
  bool hasDestination_ = false;
  float speedModifier_ = 1.0f;
};

}  // namespace Enemies
