#include "game/ui/leaderboard/content_rules.h"

#include <utility>

#include "engine/core/game_object.h"
#include "game/ui/leaderboard/leaderboard_ui.h"

namespace UI::Leaderboard {

namespace {

void CheckBoard(const LeaderboardUI& board, const std::string& file,
                engine::assets::LoadReport& report) {
  const std::string path = board.GetGameObject().Path();
  auto add = [&](std::string field, std::string message) {
    report.Add(engine::assets::Diagnostic::AtObject(file, path, "LeaderboardUI", std::move(field),
                                                    std::move(message)));
  };
  const std::pair<const char*, float> durations[] = {
      {"_scaleDuration", board._scaleDuration},
      {"_firstScrollDuration", board._firstScrollDuration},
      {"_secondScrollDuration", board._secondScrollDuration},
  };
  for (const auto& [field, seconds] : durations) {
    if (seconds <= 0.0f)
      add(field, "must be more than 0 seconds: the climb's rows count over this duration");
  }
  if (board._itemsAmount <= 0) add("_itemsAmount", "must be at least 1: the board has no rows");
  if (board._itemsBellowPlayer < 0 || board._itemsBellowPlayer >= board._itemsAmount) {
    add("_itemsBellowPlayer",
        "is " + std::to_string(board._itemsBellowPlayer) + " but must lie in [0, _itemsAmount = " +
            std::to_string(board._itemsAmount) + "): the player's row would be off the board");
  }
  if (board._itemTemplate == nullptr) add("_itemTemplate", "is missing: the board has no rows");
  if (const LeaderboardConfig* config = board._config) {
    if (config->_minPlayerBoost > config->_maxPlayerBoost) {
      add("_config", "\"" + config->AssetPath() + "\" has _minPlayerBoost " +
                         std::to_string(config->_minPlayerBoost) + " above _maxPlayerBoost " +
                         std::to_string(config->_maxPlayerBoost));
    }
  }
}

}  // namespace

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    if (const LeaderboardUI* board = object->GetComponent<LeaderboardUI>())
      CheckBoard(*board, file, report);
  }
}

}  // namespace UI::Leaderboard
