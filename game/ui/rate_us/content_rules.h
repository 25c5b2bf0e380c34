#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace UI::RateUs {

// The rate-us screens among `objects` (built from `file`, never woken): a row of other than five
// stars is a warning (with fewer, no rating opens the store page; with more, a rating below the
// top one does), and a screen without the project settings can open no store page.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& problems, engine::assets::LoadReport& warnings);

}  // namespace UI::RateUs
