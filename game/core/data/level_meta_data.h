#pragma once

#include <string>

namespace Data::Levels {

// What the level spawner announces once a level scene has loaded.
struct LevelMetaData {
  int LocationIndex = 0;
  std::string LocationName;
  int LocationLevelIndex = 0;
  int VisualLevelIndex = 0;
  std::string Name;
  int Reward = 0;

  friend bool operator==(const LevelMetaData&, const LevelMetaData&) = default;
};

}  // namespace Data::Levels
