#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"

namespace UI {

// Where a new player starts on the leaderboard and how far one level can lift them.
class LeaderboardConfig final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<LeaderboardConfig>& d);

  int StartPlayerPosition() const noexcept { return _startPlayerPosition; }
  // A new draw in [_minPlayerBoost, _maxPlayerBoost) on every read; the lower bound when the
  // range is empty.
  int PlayerBoost() const;

  int _startPlayerPosition = 1500;
  int _minPlayerBoost = 3;
  int _maxPlayerBoost = 10;
};

// The made-up rivals' names.
class PlayersNames final : public engine::assets::Asset {
 public:
  static constexpr const char* _defaultName = "Player";

  static void Describe(engine::assets::TypeDescription<PlayersNames>& d);

  // A uniformly drawn name, or "Player" when the list is empty.
  const std::string& GetRandomName() const;

  std::vector<std::string> _names;
};

}  // namespace UI
