#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace UI {

// The rules of interface content that single fields cannot show, for every widget among
// `objects` (built from `file`, never woken); each problem is reported against its object.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace UI
