#include "game/ui/leaderboard/leaderboard_config.h"

#include <algorithm>

#include "engine/core/random.h"

namespace UI {

void LeaderboardConfig::Describe(engine::assets::TypeDescription<LeaderboardConfig>& d) {
  d.Field("_startPlayerPosition", &LeaderboardConfig::_startPlayerPosition)
      .Field("_minPlayerBoost", &LeaderboardConfig::_minPlayerBoost)
      .Field("_maxPlayerBoost", &LeaderboardConfig::_maxPlayerBoost);
}

int LeaderboardConfig::PlayerBoost() const {
  return engine::Random::Range(_minPlayerBoost, std::max(_minPlayerBoost, _maxPlayerBoost));
}

void PlayersNames::Describe(engine::assets::TypeDescription<PlayersNames>& d) {
  d.Field("_names", &PlayersNames::_names);
}

const std::string& PlayersNames::GetRandomName() const {
  static const std::string kDefault = _defaultName;
  if (_names.empty()) return kDefault;
  return _names[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(_names.size())))];
}

}  // namespace UI
