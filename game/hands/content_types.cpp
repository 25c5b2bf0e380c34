#include "game/hands/content_types.h"

#include "engine/anim/content_types.h"
#include "engine/assets/type_registry.h"
#include "engine/render/content_types.h"
#include "engine/ui/content_types.h"
#include "game/core/audio/content_types.h"
#include "game/environment/fx/content_types.h"
#include "game/hands/animation/animation_event_relays.h"
#include "game/hands/area/air_bubble.h"
#include "game/hands/area/air_hand.h"
#include "game/hands/area/area_hand.h"
#include "game/hands/area/cast_detector.h"
#include "game/hands/area/pump_hand.h"
#include "game/hands/beam/beam_hand.h"
#include "game/hands/beam/element_beam_hands.h"
#include "game/hands/beam/water_hand.h"
#include "game/hands/config/area_hand_config.h"
#include "game/hands/config/beam_hand_config.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/control/aim.h"
#include "game/hands/control/aim_hand_controller.h"
#include "game/hands/control/aim_tap_hand_controller.h"
#include "game/hands/control/switch_hand.h"
#include "game/hands/control/tap_hand_controller.h"
#include "game/hands/input/full_screen_input.h"
#include "game/hands/input/hand_input.h"
#include "game/hands/input/joystick.h"
#include "game/hands/preview/preview_hand.h"
#include "game/hands/preview/preview_hand_chooser.h"
#include "game/hands/shooting/content_types.h"
#include "game/hands/special/content_types.h"
#include "game/hands/throwing/content_types.h"

namespace Hands {

void RegisterContentTypes() {
  engine::anim::RegisterContentTypes();
  engine::render::RegisterContentTypes();
  engine::ui::RegisterContentTypes();
  Audio::RegisterContentTypes();
  FX::RegisterContentTypes();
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

  registry.AddComponent<Aim>("Aim");
  registry.AddComponent<AimHandController>("AimHandController");
  registry.AddComponent<AimTapHandController>("AimTapHandController");
  registry.AddComponent<TapHandController>("TapHandController");
  registry.AddComponent<SwitchHand>("SwitchHand");
  registry.AddComponent<UI::Control::HandInput>("HandInput");
  registry.AddComponent<UI::Control::FullScreenInput>("FullScreenInput");
  registry.AddComponent<Joystick>("Joystick");
  registry.AddComponent<AttackAnimationEvent>("AttackAnimationEvent");
  registry.AddComponent<DoveAttackAnimationEvent>("DoveAttackAnimationEvent");
  registry.AddComponent<GetWeaponAnimationEvent>("GetWeaponAnimationEvent");
  registry.AddComponent<WeaponShotAnimationEvent>("WeaponShotAnimationEvent");

  registry.AddComponent<BeamHand>("BeamHand");
  registry.AddComponent<BlackHoleHand>("BlackHoleHand");
  registry.AddComponent<DarkHand>("DarkHand");
  registry.AddComponent<GlassHand>("GlassHand");
  registry.AddComponent<IceHand>("IceHand");
  registry.AddComponent<MeltHand>("MeltHand");
  registry.AddComponent<MetalLiquidHand>("MetalLiquidHand");
  registry.AddComponent<WaterHand>("WaterHand");
  registry.AddComponent<AreaHand>("AreaHand");
  registry.AddComponent<AirHand>("AirHand");
  registry.AddComponent<PumpHand>("PumpHand");
  registry.AddComponent<Detection::SphereCastDetector>("SphereCastDetector");
  registry.AddComponent<AirBubble>("AirBubble");
  registry.AddComponent<Preview::PreviewHand>("PreviewHand");
  registry.AddComponent<Preview::PreviewHandChooser>("PreviewHandChooser");
  RegisterThrowingTypes();
  RegisterSpecialTypes();
  RegisterShootingTypes();
}

}  // namespace Hands
