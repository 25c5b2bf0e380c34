#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace UI::Lab {

// The rules of laboratory content that single fields cannot show, for the objects built from
// `file` (never woken): every hand item names a hand; a menu has tabs, and shows each hand once
// over all of them.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace UI::Lab
