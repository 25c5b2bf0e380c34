#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Enemies::Protection {

// One piece of an armour. It rides its armour as authored (kinematic, collider off) until the
// armour lets it fly off as a free body.
class ProtectiveElementShard final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<ProtectiveElementShard>& d);

  // Off: kinematic and without collisions; on: a free body that collides.
  void TogglePhysics(bool state);
  void AddForce(const engine::Vector3& force, engine::physics::ForceMode mode);

 private:
  engine::Ref<engine::physics::Rigidbody> _rigidody;
  engine::Ref<engine::physics::Collider> _collider;
};

}  // namespace Enemies::Protection
