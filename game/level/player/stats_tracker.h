#pragma once

#include <cstdint>

#include "engine/assets/describe.h"
#include "engine/core/component.h"

namespace Player {

// Counts what the player does in the current level, for the result screens: every enemy death
// adds a kill to the profile, and the coins collected are the soft currency gained since the
// level started.
//
// One per game: the first to wake becomes `Instance`; a later one removes its object.
class StatsTracker final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<StatsTracker>& d);

  // The tracker in charge, or null.
  static StatsTracker* Instance();

  // The profile's kills when the level started.
  std::int32_t KillingsBeforeLevel() const noexcept { return _killingsBeforeLevel; }
  // The balance's change since the level started; coins spent meanwhile may take it below 0.
  std::int64_t CollectedCoins() const noexcept { return _collectedCoins; }

 protected:
  void Awake() override;

 private:
  std::int32_t _killingsBeforeLevel = 0;
  std::int64_t _collectedCoins = 0;
  std::int64_t _softCurrencyBeforeLevel = 0;
};

}  // namespace Player
