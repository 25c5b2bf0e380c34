#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/physics/contacts.h"

namespace Envirnoment {

// A trigger volume (a trigger collider on its object) that kills what falls into it: a collider
// whose object, or an ancestor, is damageable kills that damageable (an enemy's bone kills its
// enemy) and has its own object deactivated. Other colliders pass.
class DeathTrigger final : public engine::Component, public engine::physics::TriggerListener {
 public:
  static void Describe(engine::assets::TypeDescription<DeathTrigger>& d);

  void OnTriggerEnter(engine::physics::Collider& other) override;
};

}  // namespace Envirnoment
