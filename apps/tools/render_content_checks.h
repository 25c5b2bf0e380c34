#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/diagnostic.h"
#include "engine/core/game_object.h"

namespace spellpath_tool {

// Numbers the window cannot draw: of materials and models (as assets) and of lights (in scenes
// and templates), each a problem with its file and field.
void CheckRenderAsset(const std::string& file, const engine::assets::Asset& asset,
                      engine::assets::LoadReport& report);
void CheckRenderObjects(const std::string& file, const std::vector<engine::GameObject*>& objects,
                        engine::assets::LoadReport& report);

}  // namespace spellpath_tool
