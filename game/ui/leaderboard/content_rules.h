#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace UI::Leaderboard {

// The leaderboards among `objects` (built from `file`, never woken): their durations are
// positive, the player's row lies on the board and the configuration's climb range is not
// reversed. Each problem is reported against its object and field.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace UI::Leaderboard
