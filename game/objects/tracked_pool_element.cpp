#include "game/objects/tracked_pool_element.h"

#include "game/objects/dynamic_objects_handler.h"

namespace Levels {

void TrackedPoolElement::Commission() {
  PoolElement::Commission();
  OnCommission();
  DynamicObjects::Track(*this);
}

void TrackedPoolElement::Decommission() {
  if (!IsCommissioned()) return;
  DynamicObjects::StopTracking(*this);
  PoolElement::Decommission();
}

}  // namespace Levels
