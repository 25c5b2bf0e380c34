#include "game/hands/throwing/projectile_element.h"

#include "engine/core/game_object.h"
#include "game/objects/dynamic_objects_handler.h"

namespace Hands {

void ProjectileElement::Commission() {
  OnCommission();
  PoolElement::Commission();
  OnActivated();
  Levels::DynamicObjects::Track(*this);
}

void ProjectileElement::Decommission() {
  // A return requested while out of service runs no hooks.
  if (!IsCommissioned()) return;
  Levels::DynamicObjects::StopTracking(*this);
  OnDecommission();
  PoolElement::Decommission();
}

}  // namespace Hands
