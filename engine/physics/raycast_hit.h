#pragma once

#include "engine/core/ref.h"
#include "engine/math/math.h"

namespace engine::physics {

class Collider;
class Rigidbody;

// What a ray or a sweep met. A sweep that starts inside a collider reports it at distance 0, with
// the sweep's start as the point and the normal against the sweep's direction.
struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Ref<Collider> collider;

  Collider* GetCollider() const noexcept { return collider.Get(); }
  // The body the collider moves with, or null.
  Rigidbody* GetRigidbody() const;
};

// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

}  // namespace engine::physics
