#include "game/level/spawning/level_order.h"

#include <algorithm>

#include "game/core/utility/saturating.h"
namespace Levels {

namespace {
std::string Named(const engine::assets::Asset& asset) {
  return asset.AssetPath().empty() ? std::string("(unnamed)") : asset.AssetPath();
}
}  // namespace

LevelChoice LevelOrder::Choose(const Data::Levels::LocationOrderConfig& order,
                               LevelPosition saved) {
  LevelChoice choice;
  const int locations = order.LocationsCount();
  if (locations == 0) {
    choice.Problem = "the location order " + Named(order) + " has no locations";
    return choice;
  }
  // The return above ensures at least one location; with none, the upper bound would be -1, below
  // the lower one.
  choice.Position.LocationIndex = std::clamp(saved.LocationIndex, 0, locations - 1);
  const Data::Levels::LocationConfig* location = order.GetLocation(choice.Position.LocationIndex);
  if (location == nullptr) {
    choice.Problem = "location " + std::to_string(choice.Position.LocationIndex) + " of " +
                     Named(order) + " is empty";
    return choice;
  }
  const int levels = location->LevelsCount();
  if (levels == 0) {
    choice.Problem = "the location " + Named(*location) + " has no levels";
    return choice;
  }
  const int level = std::max(saved.LevelIndex, 0);
  // With 5 levels, index 4 stays 4 and index 7 becomes 7 % 5 = 2.
  choice.Position.LevelIndex = level > levels - 1 ? level % levels : level;
  choice.Level = location->GetLevel(choice.Position.LevelIndex);
  if (choice.Level == nullptr) {
    choice.Problem = "level " + std::to_string(choice.Position.LevelIndex) + " of " +
                     Named(*location) + " is empty";
  }
  return choice;
}

LevelOrder::Advance LevelOrder::AfterCompletion(const Data::Levels::LocationOrderConfig& order,
                                                LevelPosition current) {
  const Data::Levels::LocationConfig* location = order.GetLocation(current.LocationIndex);
  const int levels = location != nullptr ? location->LevelsCount() : 0;
  Advance advance{current, false};
  if (current.LocationIndex == 0 && current.LevelIndex < levels - 1) {
    ++advance.Next.LevelIndex;
  } else if (current.LocationIndex == 1) {
    advance.Next.LevelIndex = Utility::SaturatingAdd(current.LevelIndex, 1);
  } else {
    advance.NewLocation = true;
    advance.Next.LocationIndex =
        current.LocationIndex >= 0 && current.LocationIndex < order.LocationsCount() - 1
            ? current.LocationIndex + 1
            : 0;
    advance.Next.LevelIndex = 0;
  }
  return advance;
}

}  // namespace Levels
