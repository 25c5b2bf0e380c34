#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace Envirnoment {

// The rules of the coins' and the finish's content that single fields cannot show, for the
// objects built from `file` (never woken): a finish set piece walks at a positive speed
// (a problem otherwise), and a flying-coin effect sends at least one coin a batch (a warning
// otherwise: its run would never complete).
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& problems, engine::assets::LoadReport& warnings);

}  // namespace Envirnoment
