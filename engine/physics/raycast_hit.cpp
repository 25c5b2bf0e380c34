/*
 * Finds the body behind a hit through its collider, giving null when the collider reference is
 * empty.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider.h"

namespace engine::physics {

Rigidbody* RaycastHit::GetRigidbody() const {
  const Collider* c = collider.Get();
  return c != nullptr ? c->AttachedRigidbody() : nullptr;
}

}  // namespace engine::physics
