/*
 * Steers a rigid body towards a stored destination in fixed physics steps. SetDestination stores
 * the target and calls Move, which only raises IsMoving; FixedUpdate then sets the velocity and
 * turns the body until it is within the stopping distance, where it calls Stop.
 */
#include "game/enemies/movement/physics_movement.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Enemies {

namespace {
// A straight-line step from one unit vector towards another, landing on it when closer.
engine::Vector3 StepTowards(const engine::Vector3& from, const engine::Vector3& to, float most) {
  const engine::Vector3 gap = to - from;
  const float length = glm::length(gap);
  // The result is not renormalised: from (0, 0, 1) towards (1, 0, 0) with a step of 0.1 gives
  // about (0.07, 0, 0.93). The zero-length test prevents a division by zero should the step be
  // negative.
  return length <= most || length <= 0.0f ? to : from + gap / length * most;
}
}  // namespace

void PhysicsMovement::Describe(engine::assets::TypeDescription<PhysicsMovement>& d) {
  d.Inherit<EnemyMovement>()
      .Field("_rigidbody", &PhysicsMovement::_rigidbody)
      .Field("_collider", &PhysicsMovement::_collider);
}

void PhysicsMovement::Awake() {
  if (!_rigidbody) {
    engine::Log::Error("PhysicsMovement:: \"" + GetGameObject().Path() +
                       "\" has no rigid body; the enemy will not walk.");
  }
}

void PhysicsMovement::SetDestination(const engine::Vector3& dest) {
  _destReached = false;
  _dest = dest;
  // Raised before Move, which returns at once without a destination.
  SetHasDestination(true);
  Move();
}

void PhysicsMovement::Move() {
  if (!HasDestination()) return;
  IsMoving.SetValue(true);
  _destReached = false;
}

void PhysicsMovement::Stop() {
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(engine::Vector3(0.0f));
  IsMoving.SetValue(false);
}

void PhysicsMovement::FixedUpdate() {
  engine::physics::Rigidbody* body = _rigidbody.Get();
  if (!IsMoving.Value() || body == nullptr) return;
  const engine::Vector3 position = body->Position();
  if (glm::distance(position, _dest) <= _stoppingDistance) {
    // Stop leaves this flag alone, so arrival stays readable until the next accepted Move.
    _destReached = true;
    Stop();
    return;
  }
  engine::Vector3 direction = _dest - position;
  direction.y = 0.0f;
  if (glm::length(direction) > 0.0f) direction = glm::normalize(direction);
  const float speed = CurrentSpeed();
  // The body's own vertical velocity is passed through, so walking does not cancel a fall.
  body->SetVelocity(engine::Vector3(direction.x * speed, body->Velocity().y, direction.z * speed));
  // Straight above or below there is no way to face: it keeps its heading.
  if (glm::length(direction) <= 0.0f) return;
  engine::Transform& t = body->GetTransform();
  const engine::Vector3 forward =
      StepTowards(t.Forward(), direction, _rotationSpeed * engine::Time::FixedDelta());
  // A step between opposite headings can land on zero: (0, 0, 1) towards (0, 0, -1) with a step of
  // 1. That gives no direction to look in, so the rotation is kept.
  if (glm::length(forward) > 0.0f) t.SetRotation(engine::LookRotation(forward));
}

void PhysicsMovement::DisablePhysics() {
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
  if (engine::physics::Collider* collider = _collider.Get()) collider->SetEnabled(false);
}

void PhysicsMovement::Warp(const engine::Vector3&, const engine::Vector3&, float) {}

}  // namespace Enemies
