/*
 * Forwards the static physics queries to the current physics world, looked up anew on each call.
 * Without a current world a query finds nothing: an empty optional, an empty list or a count of 0,
 * the same answer as a miss, so callers cannot tell the two apart.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world != nullptr ? world->Raycast(ray, maxDistance, mask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world != nullptr ? world->RaycastAll(ray, maxDistance, mask, triggers)
                          : std::vector<RaycastHit>{};
}

int Physics::LinecastNonAlloc(const Vector3& from, const Vector3& to, std::span<RaycastHit> hits,
                              LayerMask mask, QueryTriggers triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  // A segment becomes a ray with a unit direction and a length: from (0, 0, 0) to (3, 0, 4) gives
  // direction (0.6, 0, 0.8) and length 5.
  const Vector3 offset = to - from;
  const float length = glm::length(offset);
  // Equal end points must return before the division by length below, which would otherwise give a
  // direction of NaNs.
  if (world == nullptr || length <= 0.0f) return 0;
  // The length is passed as the maximum distance, so nothing beyond the second point is reported.
  // The world clamps it to kMaxQueryDistance, which cuts a longer segment short.
  return world->RaycastNonAlloc(Ray{from, offset / length}, hits, length, mask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              LayerMask mask, QueryTriggers triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world != nullptr ? world->SphereCast(ray, radius, maxDistance, mask, triggers)
                          : std::nullopt;
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> hits,
                                float maxDistance, LayerMask mask, QueryTriggers triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world != nullptr
             ? world->SphereCastNonAlloc(ray, radius, hits, maxDistance, mask, triggers)
             : 0;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::span<Ref<Collider>> results, LayerMask mask,
                                   QueryTriggers triggers) {
  const PhysicsWorld* world = PhysicsWorld::Current();
  return world != nullptr ? world->OverlapSphereNonAlloc(center, radius, results, mask, triggers)
                          : 0;
}

}  // namespace engine::physics
