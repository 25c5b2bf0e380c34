#pragma once

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/movement/enemy_movement.h"

namespace Enemies {

// Drives the enemy's rigid body straight at the destination over the ground, turning it to face
// where it walks. Pushes do not move it.
class PhysicsMovement final : public EnemyMovement {
 public:
  static void Describe(engine::assets::TypeDescription<PhysicsMovement>& d);

  bool DestReached() const override { return _destReached; }
  void SetDestination(const engine::Vector3& dest) override;
  void Move() override;
  void Stop() override;
  void DisablePhysics() override;
  void Warp(const engine::Vector3& dir, const engine::Vector3& point, float pushForce) override;

  void FixedUpdate() override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::physics::Rigidbody> _rigidbody;
  engine::Ref<engine::physics::Collider> _collider;
  bool _destReached = false;
  engine::Vector3 _dest{0.0f};
};

}  // namespace Enemies
