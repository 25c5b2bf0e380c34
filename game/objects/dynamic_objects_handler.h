#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/pooling/pool_element.h"

namespace Levels {

// Keeps every pooled object a level takes into service (projectiles, effects, coins...) and
// returns them all on the hub's `Cleanup`, before the level's scene goes, so nothing a level
// spawned outlives it. Pooled objects call `Track` from their `Commission` (last, once they are
// active and prepared) and `StopTracking` from their `Decommission`.
//
// One per game: the first to wake becomes `Instance`; a later one removes its object.
class DynamicObjectsHandler final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<DynamicObjectsHandler>& d);

  // The handler in charge, or null.
  static DynamicObjectsHandler* Instance();

  // Keeps the object until it stops tracking or the level is cleaned up; during a cleanup the
  // object is returned at once instead.
  void Track(Pooling::IGenericPoolElement& element);
  void StopTracking(Pooling::IGenericPoolElement& element);

  // Returns every tracked object to its pool.
  void Cleanup();

  std::size_t TrackedCount() const noexcept { return _objectsStorage.size(); }

 protected:
  void Awake() override;

 private:
  // In tracking order, so a cleanup returns objects in the same order on every run. Objects
  // come and go a few at a time, so a linear search from the newest end is the cheapest set.
  std::vector<engine::Ref<Pooling::IGenericPoolElement>> _objectsStorage;
  std::vector<engine::Ref<Pooling::IGenericPoolElement>> _cleanupScratch;
  bool _cleanupInProcess = false;
};

// Track and StopTracking on the handler in charge; nothing when the game has none (a test or
// tool without the main scene).
namespace DynamicObjects {
void Track(Pooling::IGenericPoolElement& element);
void StopTracking(Pooling::IGenericPoolElement& element);
}  // namespace DynamicObjects

}  // namespace Levels
