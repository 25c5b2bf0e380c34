/*
 * Keeps a component's settings and its Bullet body in agreement. Changes of mass, drag, kinematic
 * state and constraints are stored in fields and mark the body dirty through `Refresh`, while
 * velocities, forces and sleep act on `state_->body` directly. `OnEnable` corrects unusable loaded
 * values, finds the world and attaches the body; `OnDisable` detaches it but keeps `world_`, which
 * `OnDestroy` clears.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/states.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

using detail::FromBullet;
using detail::ToBullet;

// Binds the members themselves, so loaded values bypass the setters; `OnEnable` therefore checks
// mass and spin cap again.
void Rigidbody::Describe(assets::TypeDescription<Rigidbody>& d) {
  d.Field("mass", &Rigidbody::mass_)
      .Field("drag", &Rigidbody::drag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_)
      .Field("constraints", &Rigidbody::constraints_);
}

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {}

// Defined here because `unique_ptr` needs the complete `detail::BodyState` to delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::Refresh() {
  // Before the first `OnEnable` there is no world to tell, and the new value just waits in its
  // field.
  if (world_ != nullptr) world_->simulation_->MarkDirty(*this);
}

void Rigidbody::SetMass(float mass) {
  if (mass <= 0.0f) {
    Log::Warning("Rigidbody on '" + GetGameObject().Path() + "': mass " + std::to_string(mass) +
                 " refused, it stays " + std::to_string(mass_) + ".");
    return;
  }
  mass_ = mass;
  Refresh();
}

void Rigidbody::SetDrag(float drag) {
  // A negative drag is cut to 0 without a warning, unlike a bad mass, which leaves the old value.
  drag_ = std::max(0.0f, drag);
  Refresh();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = std::max(0.0f, drag);
  Refresh();
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  if (radiansPerSecond < 0.0f) {
    Log::Warning("Rigidbody on '" + GetGameObject().Path() + "': spin cap " +
                 std::to_string(radiansPerSecond) + " refused, it stays " +
                 std::to_string(maxAngularVelocity_) + ".");
    return;
  }
  // No `Refresh` is needed, since the cap is checked anew at the start of every step.
  maxAngularVelocity_ = radiansPerSecond;
}

void Rigidbody::SetUseGravity(bool use) {
  if (use == useGravity_) return;
  useGravity_ = use;
  // Outside the simulation only the flag changes. Inside it the body is also woken, because Bullet
  // does not move sleeping bodies and one at rest would not react to the new gravity.
  if (state_->inWorld && world_ != nullptr) {
    state_->body.setGravity(use ? ToBullet(world_->Settings().gravity) : btVector3(0, 0, 0));
    state_->body.activate(true);
  }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  Refresh();
}

void Rigidbody::SetConstraints(Freeze constraints) {
  constraints_ = constraints;
  Refresh();
}

Vector3 Rigidbody::Velocity() const {
  return FromBullet(state_->body.getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  state_->body.setLinearVelocity(ToBullet(velocity));
  // Setting a zero velocity does not wake the body, so stopping one that sleeps leaves it asleep.
  if (velocity != Vector3(0.0f)) state_->body.activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
  return FromBullet(state_->body.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  state_->body.setAngularVelocity(ToBullet(velocity));
  if (velocity != Vector3(0.0f)) state_->body.activate(true);
}

Vector3 Rigidbody::PointVelocity(const Vector3& worldPoint) const {
  // Bullet wants the offset from the body's origin in world axes, not the world point. With a spin
  // of 2 rad/s about Y, a point 1 m out along X gains 2 m/s from the spin.
  const btVector3 rel = ToBullet(worldPoint) - state_->body.getWorldTransform().getOrigin();
  return FromBullet(state_->body.getVelocityInLocalPoint(rel));
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // For a body in the simulation `Position()` is its origin, so the lever arm is zero and the
  // force adds no spin.
  AddForceAtPosition(force, Position(), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                                   ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& b = state_->body;
  const btVector3 rel = ToBullet(worldPoint) - b.getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force:
      b.applyForce(ToBullet(force), rel);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass, so multiplying by it first cancels it out: mass 4 and
      // acceleration 3 give a force of 12, which moves the body at 3 again. `VelocityChange` does
      // the same with an impulse.
      b.applyForce(ToBullet(force * mass_), rel);
      break;
    case ForceMode::Impulse:
      b.applyImpulse(ToBullet(force), rel);
      break;
    case ForceMode::VelocityChange:
      b.applyImpulse(ToBullet(force * mass_), rel);
      break;
  }
  // Without this a sleeping body would not move, whatever was applied to it.
  b.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic_) return;
  btRigidBody& b = state_->body;
  btVector3 t = ToBullet(torque);
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
    // Scaled by the body's inertia, so that the spin does not depend on it.
    const btMatrix3x3 inverse = b.getInvInertiaTensorWorld();
    // A singular tensor, such as the all-zero one of a body with infinite inertia, cannot be
    // inverted, so the torque is then passed on unscaled.
    if (inverse.determinant() != 0.0f) t = inverse.inverse() * t;
  }
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    b.applyTorque(t);
  } else {
    b.applyTorqueImpulse(t);
  }
  b.activate(true);
}

bool Rigidbody::IsSleeping() const {
  return state_->body.getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (isKinematic_) return;
  // Both velocities are cleared so that a later wake starts from rest and not with the old motion.
  state_->body.setLinearVelocity(btVector3(0, 0, 0));
  state_->body.setAngularVelocity(btVector3(0, 0, 0));
  state_->body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (!isKinematic_) state_->body.activate(true);
}

Vector3 Rigidbody::Position() const {
  if (!state_->inWorld) return GetTransform().Position();
  return FromBullet(state_->body.getWorldTransform().getOrigin());
}

Quaternion Rigidbody::Rotation() const {
  if (!state_->inWorld) return GetTransform().Rotation();
  return FromBullet(state_->body.getWorldTransform().getRotation());
}

void Rigidbody::OnEnable() {
  if (mass_ <= 0.0f) {
    Log::Error("Rigidbody on '" + GetGameObject().Path() + "': mass " + std::to_string(mass_) +
               " is not positive; it weighs 1 instead.");
    mass_ = 1.0f;
  }
  if (maxAngularVelocity_ < 0.0f) {
    Log::Error("Rigidbody on '" + GetGameObject().Path() + "': spin cap " +
               std::to_string(maxAngularVelocity_) + " is negative; it spins at most 7 instead.");
    maxAngularVelocity_ = 7.0f;
  }
  world_ = &PhysicsWorld::For(GetGameObject().GetScene().GetWorld());
  world_->Attach(*this);
}

void Rigidbody::OnDisable() {
  if (world_ != nullptr) world_->Detach(*this);
}

void Rigidbody::OnDestroy() {
  // After an `OnDisable` this is a second `Detach`, as `world_` is still set; unregistering has to
  // accept a body that already left.
  if (world_ != nullptr) world_->Detach(*this);
  world_ = nullptr;
}

}  // namespace engine::physics
