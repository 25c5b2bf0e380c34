#include "game/hands/shooting/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/hands/shooting/buble_hand.h"
#include "game/hands/shooting/meteor_hand.h"
#include "game/hands/shooting/projectile.h"
#include "game/hands/shooting/pump_projectile.h"
#include "game/hands/shooting/shot_gun_hand.h"
#include "game/hands/shooting/shot_gun_projectile.h"

namespace Hands {

void RegisterShootingTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<ShotGunHand>("ShotGunHand");
  registry.AddComponent<MeteorHand>("MeteorHand");
  registry.AddComponent<BubleHand>("BubleHand");
  registry.AddComponent<Projectile>("Projectile");
  registry.AddComponent<ShotGunProjectile>("ShotGunProjectile");
  registry.AddComponent<PumpProjectile>("PumpProjectile");
}

}  // namespace Hands
