#pragma once

#include <string>

#include "engine/assets/diagnostic.h"
#include "game/progression/crafting/hands_craft_config.h"

namespace Crafting {

// What the recipes of `config` (read from `file`) get wrong beyond their fields: a recipe
// without both inputs and a result is an error; one whose inputs are the same hand twice can
// never be crafted (a chosen hand leaves the palette), and one for a pair an earlier recipe
// already takes is never reached: both are warnings.
void CheckRecipes(const HandsCraftConfig& config, const std::string& file,
                  engine::assets::LoadReport& errors, engine::assets::LoadReport& warnings);

}  // namespace Crafting
