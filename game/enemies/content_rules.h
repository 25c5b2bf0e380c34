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

// The rules of enemy content that single fields cannot show, for the enemies, bodies, armour and
// looks among `objects` (built from `file`, never woken): no pair both fatal and cancelling, no
// gauge look among the condition looks, armour with health and a fade, worn right on its bone,
// dissolves that take time and wet looks that have a puddle. Each problem is reported against
// its object and field.
void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report);

}  // namespace Enemies
