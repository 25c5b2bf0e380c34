#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace UI {

// The rules of the shared widgets that single fields cannot show, for every widget among
// `objects` (built from `file`, never woken): a coin counter counts for a positive time, and a
// location bar has a cell for every level of its largest location.
void CheckWidgetContentRules(const std::vector<engine::GameObject*>& objects,
                             const std::string& file, engine::assets::LoadReport& report);

}  // namespace UI
