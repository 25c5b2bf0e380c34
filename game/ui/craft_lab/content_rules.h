#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace UI::CraftLab {

// The rules of craft laboratory content that single fields cannot show, for the objects built
// from `file` (never woken): the screen has two slot items or more and recipes; every palette
// item names a hand, each hand once.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace UI::CraftLab
