#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/enemies/movement/enemy_movement.h"

namespace Enemies {

// Walks the enemy over the level's navigation mesh with its agent. Every command is ignored
// while the agent is inactive or disabled (after `DisablePhysics`, for good).
//
// A destination the agent cannot get within reach of (off the mesh, or behind a wall with no way
// round) gives a partial path: the enemy walks to the nearest reachable point, counts that as
// its destination reached, and logs it once.
class NavMeshMovement final : public EnemyMovement {
 public:
  static void Describe(engine::assets::TypeDescription<NavMeshMovement>& d);

  bool DestReached() const override { return _destReached; }
  float SpeedModifier() const override { return _speedModifier; }
  // Takes effect on the agent at once.
  void SetSpeedModifier(float value) override;
  void SetDestination(const engine::Vector3& dest) override;
  void Move() override;
  void Stop() override;
  void DisablePhysics() override;
  // A small shove along `dir`, scaled by the frame's delta (`point` is not used).
  void Warp(const engine::Vector3& dir, const engine::Vector3& point, float pushForce) override;

  void FixedUpdate() override;

 protected:
  void Awake() override;

 private:
  engine::nav::NavMeshAgent* UsableAgent() const;
  float Reach(const engine::nav::NavMeshAgent& agent) const;
  // Takes the end of a partial path that stops out of reach as where to go.
  void SettleForReachable(const engine::nav::NavMeshAgent& agent);

  engine::Ref<engine::nav::NavMeshAgent> _agent;
  engine::Ref<engine::physics::Collider> _collider;
  bool _destReached = false;
  float _speedModifier = 1.0f;
  engine::Vector3 _dest{0.0f};
  float _distanceError = 0.08f;
  // The nearest reachable point, once a partial path showed `_dest` out of reach.
  std::optional<engine::Vector3> reachable_;
  bool reportedUnreachable_ = false;
};

}  // namespace Enemies
