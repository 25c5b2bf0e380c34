#pragma once

#include <LinearMath/btTransform.h>

#include <vector>

#include "engine/physics/detail/simulation.h"

class btCollisionObject;
class btCollisionShape;

namespace engine::physics::detail {

// Whether a sphere touches or overlaps a shape placed at `pose` (a compound's children are not
// looked into: pass them one by one).
bool SphereTouches(const btVector3& center, float radius, const btCollisionShape& shape,
                   const btTransform& pose);

// Appends the colliders of one collision object that the sphere touches and the query may see,
// at distance 0 with the given point and normal.
void CollectObjectOverlaps(const btCollisionObject& object, const btVector3& center, float radius,
                           LayerMask mask, QueryTriggers triggers, const Vector3& normal,
                           std::vector<Candidate>& out);

// Appends every collider the sphere touches that the query may see, once each, at distance 0
// with the given point and normal. Allocates nothing beyond the growth of `out`.
void CollectSphereOverlaps(const Simulation& simulation, const btVector3& center, float radius,
                           LayerMask mask, QueryTriggers triggers, const Vector3& normal,
                           std::vector<Candidate>& out);

}  // namespace engine::physics::detail
