#pragma once

#include <string>
#include <vector>

#include "engine/assets/diagnostic.h"
#include "game/enemies/conditions/conditions_processor.h"

namespace engine {
class GameObject;
}

namespace Enemies {

// Fatal pairs that are also cancelling pairs, in the fatal list's order: the newcomer removes the
// other element before the fatal check runs, so such a pair can never kill.
std::vector<Data::SymbolPair> FatalAndCancellingPairs(const ConditionsProcessor& processor);

// The rules of enemy content that single fields cannot show, for every enemy among `objects`
// (built from `file`, never woken); each problem is reported against the enemy's object.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace Enemies
