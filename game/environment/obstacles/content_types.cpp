#include "game/environment/obstacles/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/environment/obstacles/barrel.h"
#include "game/environment/obstacles/bomb_counter.h"
#include "game/environment/obstacles/box.h"
#include "game/environment/obstacles/electricity_tower.h"
#include "game/environment/obstacles/gidrant.h"
#include "game/environment/obstacles/gidrant_break_animation.h"
#include "game/environment/obstacles/zoltar_cabin.h"

namespace Envirnoment {

void RegisterObstacleTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<Barrel>("Barrel");
  registry.AddComponent<Box>("Box");
  registry.AddComponent<ElectricityTower>("ElectricityTower");
  registry.AddComponent<ZoltarCabin>("ZoltarCabin");
  registry.AddComponent<Gidrant>("Gidrant");
  registry.AddComponent<GidrantBreakAnimation>("GidrantBreakAnimation");
  registry.AddComponent<BombCounter>("BombCounter");
}

}  // namespace Envirnoment
