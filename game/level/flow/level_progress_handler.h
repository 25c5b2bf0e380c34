#pragma once

#include <cstdint>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/level/data/location_order_config.h"

namespace Levels {

// Decides how a level ends, for the whole run (main scene). A started level completes once the
// player has finished and the progress has reached 1, in either order, and only once: the reward
// is paid, `LevelComplete` fires and the saved level position moves on (see LevelOrder). It fails
// on the first enemy attack (`LevelFailed`); the saved position then stays, so the same level
// comes back. Nothing ends a level that has not started.
class LevelProgressHandler final : public engine::Component {
 public:
  // Content field: "_locationOrderConfig".
  static void Describe(engine::assets::TypeDescription<LevelProgressHandler>& d);

  bool LevelIsStarted() const noexcept { return _levelStarted; }
  const Data::Levels::LocationOrderConfig* LocationOrder() const noexcept {
    return _locationOrderConfig;
  }

 protected:
  void Awake() override;

 private:
  void Complete();
  void Fail();
  void AdvanceSavedPosition();

  const Data::Levels::LocationOrderConfig* _locationOrderConfig = nullptr;
  bool _levelStarted = false;
  float _levelProgress = 0.0f;
  bool _playerFinished = false;
  int _levelReward = 0;
};

}  // namespace Levels
