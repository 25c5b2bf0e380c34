#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Enemies {

// A loose piece on a bone that flies off as a free body when the bone throws its shards off.
// Until then its physics is off (kinematic, collider disabled), from its wake.
class EnemyShard final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<EnemyShard>& d);

  void TogglePhysics(bool state);
  void AddForce(const engine::Vector3& force, engine::physics::ForceMode mode);
  void AddTorque(const engine::Vector3& torque, engine::physics::ForceMode mode);

 protected:
  void Awake() override { TogglePhysics(false); }

 private:
  engine::Ref<engine::physics::Rigidbody> _rigidbody;
  engine::Ref<engine::physics::Collider> _collider;
};

}  // namespace Enemies
