#include "game/hands/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/content_types.h"
#include "engine/ui/content_types.h"
#include "game/hands/config/area_hand_config.h"
#include "game/hands/config/beam_hand_config.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/config/thrown_body_hand_config.h"

namespace Hands {

void RegisterContentTypes() {
  engine::render::RegisterContentTypes();
  engine::ui::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  using namespace Data::Hands;
  registry.AddAsset<BeamHandConfig>("BeamHandConfig");
  registry.AddAsset<BlackHoleHandConfig>("BlackHoleHandConfig");
  registry.AddAsset<DarkHandConfig>("DarkHandConfig");
  registry.AddAsset<GlassHandConfig>("GlassHandConfig");
  registry.AddAsset<IceHandConfig>("IceHandConfig");
  registry.AddAsset<MeltHandConfig>("MeltHandConfig");
  registry.AddAsset<MetalLiquidHandConfig>("MetalLiquidHandConfig");
  registry.AddAsset<AreaHandConfig>("AreaHandConfig");
  registry.AddAsset<AirHandConfig>("AirHandConfig");
  registry.AddAsset<PumpHandConfig>("PumpHandConfig");
  registry.AddAsset<KnifeHandConfig>("KnifeHandConfig");
  registry.AddAsset<DoveHandConfig>("DoveHandConfig");
  registry.AddAsset<ShotGunHandConfig>("ShotGunHandConfig");
  registry.AddAsset<MeteorHandConfig>("MeteorHandConfig");
  registry.AddAsset<BubleHandConfig>("BubleHandConfig");
  registry.AddAsset<EarthHandConfig>("EarthHandConfig");
  registry.AddAsset<FlowerHandConfig>("FlowerHandConfig");
}

}  // namespace Hands
