#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace Envirnoment {

// The props' rules that single fields cannot show, for the objects built from `file`: every
// prop has a health above 0 (it would break at the first touch, or never take any), and every
// fade of a barrel, box or cabin lasts more than 0 seconds.
void CheckObstacleRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                        engine::assets::LoadReport& report);

}  // namespace Envirnoment
