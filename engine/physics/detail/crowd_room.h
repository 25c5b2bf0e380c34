#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <cstddef>

namespace engine::physics::detail {

// How much a world full of what has joined it may need at once: room made while a level loads,
// so that a crowd piling up later (every body touching the ground and its neighbours, every
// ragdoll's joints solved) allocates nothing mid-level.
struct CrowdRoom {
  std::size_t colliders = 0;
  std::size_t bodies = 0;
  std::size_t joints = 0;

  // Whether `wanted` fits in this room.
  bool Holds(const CrowdRoom& wanted) const noexcept {
    return wanted.colliders <= colliders && wanted.bodies <= bodies && wanted.joints <= joints;
  }
  // `wanted` with half as much again to spare, so that what comes on later in a level (a body's
  // parts, a shard) fits without growing it.
  static CrowdRoom Spare(const CrowdRoom& wanted) noexcept {
    return {wanted.colliders + wanted.colliders / 2, wanted.bodies + wanted.bodies / 2,
            wanted.joints + wanted.joints / 2};
  }
};

// Bullet's solver, its working arrays made to a crowd's size up front.
class RoomySolver final : public btSequentialImpulseConstraintSolver {
 public:
  void Reserve(const CrowdRoom& room);
};

// Bullet's dispatcher, its list of touching pairs made to a crowd's size up front.
class RoomyDispatcher final : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  void Reserve(const CrowdRoom& room);
};

}  // namespace engine::physics::detail
