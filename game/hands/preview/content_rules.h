#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace Hands::Preview {

// The rules of preview stands that single fields cannot show, for every stand among `objects`
// (built from `file`, never woken): a stand has at most one model per hand id, since choosing an
// id shows every model that has it; each problem names the stand and the id.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace Hands::Preview
