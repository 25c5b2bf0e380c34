#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/trackable.h"
#include "engine/math/math.h"

namespace engine::physics {

class Collider;
class Rigidbody;

// One point where two colliders touch, seen from the collider that receives the event.
struct ContactPoint {
  Vector3 point{0.0f};
  // Points from the other collider towards this one (the way this one is pushed).
  Vector3 normal{0.0f};
  // Negative while the two overlap.
  float separation = 0.0f;
};

// A contact between two colliders, seen from the receiving side: `collider` and `rigidbody` are
// the other side's (`rigidbody` empty when it is static).
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;
  Ref<Collider> thisCollider;
  std::vector<ContactPoint> contacts;
  // The velocity of the other side's body relative to this side's, as they moved into this
  // step (before the simulation resolved the contact).
  Vector3 relativeVelocity{0.0f};
  // The total impulse the pair exchanged in this step, as received by this side (along the
  // contact normals, so it pushes this collider away from the other).
  Vector3 impulse{0.0f};
};

// Contact callbacks, opt-in like the engine's other callbacks: a component that derives from
// this interface is called when a collider on its object, or a collider of the rigid body on its
// object, starts touching, keeps touching or stops touching another collider. Delivery happens
// right after each physics step (see `PhysicsWorld` for the order).
class CollisionListener : public virtual Trackable {
 public:
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

// Trigger callbacks: a trigger collider on the object (or of its rigid body) and another
// collider began or ended overlapping. Both sides hear it; `other` is the other side.
class TriggerListener : public virtual Trackable {
 public:
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine::physics
