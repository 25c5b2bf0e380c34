#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"

namespace engine {
class GameObject;
}

namespace Hands::Preview {

// The rules of preview stands that single fields cannot show, for every stand and model among
// `objects` (built from `file`, never woken): a model names its hand's configuration; a stand has
// its empty-hand model, and at most one model per hand id, since choosing an id shows every model
// that has it. Each problem names its object (and the id).
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace Hands::Preview
