#include "game/enemies/content_types.h"

#include "engine/anim/content_types.h"
#include "engine/assets/type_registry.h"
#include "engine/meshcut/content_types.h"
#include "engine/nav/content_types.h"
#include "engine/physics/content_types.h"
#include "engine/ragdoll/content_types.h"
#include "engine/render/content_types.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/body/enemy_shard.h"
#include "game/enemies/elements/symbol.h"
#include "game/enemies/enemy/enemy.h"
#include "game/enemies/fx/enemy_fx.h"
#include "game/enemies/fx/gauge_looks.h"
#include "game/enemies/movement/nav_mesh_movement.h"
#include "game/enemies/movement/physics_movement.h"

namespace Enemies {

void RegisterContentTypes() {
  // Enemy templates are made of these.
  engine::physics::RegisterContentTypes();
  engine::nav::RegisterContentTypes();
  engine::anim::RegisterContentTypes();
  engine::ragdoll::RegisterContentTypes();
  engine::render::RegisterContentTypes();
  engine::meshcut::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddAsset<Data::Symbol>("Symbol");
  registry.AddComponent<Enemy>("Enemy");
  registry.AddComponent<EnemyBody>("EnemyBody");
  registry.AddComponent<EnemyBone>("EnemyBone");
  registry.AddComponent<EnemyShard>("EnemyShard");
  registry.AddComponent<NavMeshMovement>("NavMeshMovement");
  registry.AddComponent<PhysicsMovement>("PhysicsMovement");
  registry.AddComponent<FX::EnemyFX>("EnemyFX");
  registry.AddComponent<FX::GlassEnemyFX>("GlassEnemyFX");
  registry.AddComponent<FX::IceEnemyFX>("IceEnemyFX");
  registry.AddComponent<FX::MetalLiquidEnemyFX>("MetalLiquidEnemyFX");
  registry.AddComponent<FX::MeltEnemyFX>("MeltEnemyFX");
  registry.AddComponent<FX::PumpEnemyFX>("PumpEnemyFX");
}

}  // namespace Enemies
