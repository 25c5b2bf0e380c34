/*
 * Switches a loose piece between resting on its bone and moving as a free body, and passes pushes
 * and spins on to its rigid body.
 */
#include "game/enemies/body/enemy_shard.h"

namespace Enemies {

void EnemyShard::Describe(engine::assets::TypeDescription<EnemyShard>& d) {
  d.Field("_rigidbody", &EnemyShard::_rigidbody).Field("_collider", &EnemyShard::_collider);
}

void EnemyShard::TogglePhysics(bool state) {
  // Kinematic is the inverse of `state`: a kinematic body does not react to forces, so physics
  // must be on before AddForce or AddTorque.
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(!state);
  if (engine::physics::Collider* collider = _collider.Get()) collider->SetEnabled(state);
}

void EnemyShard::AddForce(const engine::Vector3& force, engine::physics::ForceMode mode) {
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->AddForce(force, mode);
}

void EnemyShard::AddTorque(const engine::Vector3& torque, engine::physics::ForceMode mode) {
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->AddTorque(torque, mode);
}

}  // namespace Enemies
