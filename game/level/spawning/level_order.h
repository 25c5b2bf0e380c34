#pragma once

#include <string>

#include "game/level/data/level_data.h"
#include "game/level/data/location_order_config.h"

namespace Levels {

// Where the game stands in the location order: a location and a level of that location.
struct LevelPosition {
  int LocationIndex = 0;
  int LevelIndex = 0;

  friend bool operator==(const LevelPosition&, const LevelPosition&) = default;
};

// The level a saved position points to, once the position is in range.
struct LevelChoice {
  LevelPosition Position;
  // Null when the content has no level there; `Problem` then says what is missing.
  const Data::Levels::LevelData* Level = nullptr;
  std::string Problem;
};

// The level order rules: the levels of location 0 are played once, in order; then the game goes
// on to location 1 (or back to 0 when there is only one), whose levels repeat in order for ever.
class LevelOrder {
 public:
  // Brings a saved position into the lists: negative indices become 0, a location past the last
  // is the last, and a level past the end of its location wraps around into it. An empty
  // location order, an empty location or an empty entry yields no level and a problem.
  static LevelChoice Choose(const Data::Levels::LocationOrderConfig& order, LevelPosition saved);

  // The position after completing the level at `current`, and whether that moved the game to
  // another location (the location number the player sees goes up then). Location 1 is never
  // left: its level index only grows, and `Choose` wraps it.
  struct Advance {
    LevelPosition Next;
    bool NewLocation = false;
  };
  static Advance AfterCompletion(const Data::Levels::LocationOrderConfig& order,
                                 LevelPosition current);
};

}  // namespace Levels
