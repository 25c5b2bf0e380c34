#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world_system.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class World;
}

namespace engine::physics {

class Collider;
class Joint;
class Rigidbody;

namespace detail {
class Simulation;
}

struct PhysicsSettings {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  CollisionMatrix collisionMatrix;
  // A dynamic body that falls below this height has left the level: it stops and sleeps there
  // instead of falling (and costing a step) for ever.
  float fallLimit = -100.0f;
};

// The rigid-body simulation of one world, a world system that colliders and rigid bodies join
// when they are enabled (`For` adds it to the world the first time one asks).
//
// Each physics step: bodies and colliders take their transforms' poses (a static or kinematic one
// that moved, a dynamic one the game teleported), the simulation runs one step of the fixed
// delta, dynamic bodies write their poses into their transforms, then (in `AfterSimulate`) the
// contact and trigger callbacks run, in this order: trigger exits, trigger enters, collision
// exits, collision enters, collision stays. Within each group pairs come in the order of the
// colliders' creation. A pair's events go to the first collider's side, then the other's; each
// side's receivers are the listening components of the collider's object, then those of its
// rigid body's object when that is another object, each in the order they were added.
//
// Contacts: "enter" is the step two colliders start touching, "stay" every later step they still
// do, "exit" the first step they no longer do (or one left the simulation). A trigger pair raises
// only trigger events; a collider switched to a trigger starts over as a trigger. Two colliders
// without a dynamic body between them (static, kinematic) raise no collision events; a trigger
// needs a rigid body on one side.
//
// Queries see the poses of the last step. Casts report hits nearest first (ties in the colliders'
// creation order), one per collider. Without a mask a query uses `Layers::DefaultQueryMask`;
// trigger colliders are skipped unless `QueryTriggers::Collide` is passed. Distances beyond
// `kMaxQueryDistance` are cut to it.
class PhysicsWorld final : public WorldSystem {
 public:
  static constexpr float kMaxQueryDistance = 100000.0f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(PhysicsSettings settings = {});
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world's simulation, added to it on first use.
  static PhysicsWorld& For(World& world);
  // The current world's simulation if it has one.
  static PhysicsWorld* Current();

  const PhysicsSettings& Settings() const noexcept { return settings_; }
  void SetGravity(const Vector3& gravity);
  void SetFallLimit(float height);
  // Applies from the next step; pairs already touching that no longer collide end with exits.
  void SetCollisionMatrix(const CollisionMatrix& matrix);

  // The closest hit along the ray within `maxDistance`.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    LayerMask mask = Layers::DefaultQueryMask,
                                    QueryTriggers triggers = QueryTriggers::Ignore) const;
  // Every collider along the ray, nearest first (one hit per collider).
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     LayerMask mask = Layers::DefaultQueryMask,
                                     QueryTriggers triggers = QueryTriggers::Ignore) const;
  // The nearest hits along the ray into `hits`; returns how many were written.
  int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kInfinity,
                      LayerMask mask = Layers::DefaultQueryMask,
                      QueryTriggers triggers = QueryTriggers::Ignore) const;

  // A sphere of `radius` swept along the ray: the closest hit, counting colliders the sphere
  // overlaps at its start (distance 0).
  std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                       LayerMask mask = Layers::DefaultQueryMask,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
  // The same sweep into `hits`: every collider met, nearest first, initial overlaps first of all;
  // when there are more than the buffer holds the nearest are kept. Returns the count written;
  // slots past it are left as they were. Never writes past the buffer; allocates nothing once its
  // scratch space has grown to the busiest query.
  int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> hits,
                         float maxDistance = kInfinity, LayerMask mask = Layers::DefaultQueryMask,
                         QueryTriggers triggers = QueryTriggers::Ignore) const;
  // Every collider touching or inside the sphere into `results`, in the order the colliders were
  // created. The same buffer rules as `SphereCastNonAlloc`.
  int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Ref<Collider>> results,
                            LayerMask mask = Layers::DefaultQueryMask,
                            QueryTriggers triggers = QueryTriggers::Ignore) const;

  // Brings every collider and body to its transform's pose now (queries otherwise see the last
  // step's poses).
  void SyncTransforms();

  void Simulate(float step) override;
  void AfterSimulate() override;

 private:
  friend class Collider;
  friend class Joint;
  friend class Rigidbody;

  void Attach(Collider& collider);
  void Detach(Collider& collider);
  void Attach(Rigidbody& body);
  void Detach(Rigidbody& body);
  void Attach(Joint& joint);
  void Detach(Joint& joint);

  PhysicsSettings settings_;
  std::unique_ptr<detail::Simulation> simulation_;
};

// The current world's queries, for game code: each forwards to `PhysicsWorld::Current()` and
// finds nothing in a world without physics.
class Physics {
 public:
  static std::optional<RaycastHit> Raycast(const Ray& ray,
                                           float maxDistance = PhysicsWorld::kInfinity,
                                           LayerMask mask = Layers::DefaultQueryMask,
                                           QueryTriggers triggers = QueryTriggers::Ignore);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                            float maxDistance = PhysicsWorld::kInfinity,
                                            LayerMask mask = Layers::DefaultQueryMask,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
  // A ray from `from` towards `to`, no longer than their distance, into `hits`.
  static int LinecastNonAlloc(const Vector3& from, const Vector3& to, std::span<RaycastHit> hits,
                              LayerMask mask = Layers::DefaultQueryMask,
                              QueryTriggers triggers = QueryTriggers::Ignore);
  static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius,
                                              float maxDistance = PhysicsWorld::kInfinity,
                                              LayerMask mask = Layers::DefaultQueryMask,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
  static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> hits,
                                float maxDistance = PhysicsWorld::kInfinity,
                                LayerMask mask = Layers::DefaultQueryMask,
                                QueryTriggers triggers = QueryTriggers::Ignore);
  static int OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::span<Ref<Collider>> results,
                                   LayerMask mask = Layers::DefaultQueryMask,
                                   QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace engine::physics
