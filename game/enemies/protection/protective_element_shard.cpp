#include "game/enemies/protection/protective_element_shard.h"

namespace Enemies::Protection {

void ProtectiveElementShard::Describe(engine::assets::TypeDescription<ProtectiveElementShard>& d) {
  d.Field("_rigidody", &ProtectiveElementShard::_rigidody)
      .Field("_collider", &ProtectiveElementShard::_collider);
}

void ProtectiveElementShard::TogglePhysics(bool state) {
  if (engine::physics::Rigidbody* body = _rigidody.Get()) body->SetIsKinematic(!state);
  if (engine::physics::Collider* collider = _collider.Get()) collider->SetEnabled(state);
}

void ProtectiveElementShard::AddForce(const engine::Vector3& force,
                                      engine::physics::ForceMode mode) {
  if (engine::physics::Rigidbody* body = _rigidody.Get()) body->AddForce(force, mode);
}

}  // namespace Enemies::Protection
