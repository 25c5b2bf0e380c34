#include "bench/crowd_stop.h"

#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "game/core/audio/content_types.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/startup.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/content_types.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/content_types.h"
#include "game/objects/content_types.h"
#include "game/objects/dynamic_objects_handler.h"

namespace bench {

CrowdStop::CrowdStop(engine::assets::AssetDatabase& assets) {
  Pooling::RegisterContentTypes();
  Audio::RegisterContentTypes();
  Enemies::RegisterContentTypes();
  Hands::RegisterContentTypes();
  Levels::RegisterObjectTypes();
  UpdateSys::StartUpdatePasses();
  Load<engine::physics::PhysicsConfig>(assets, "config/physics.json")
      .ApplyTo(engine::physics::PhysicsWorld::For(world));
  engine::GameObject& floor = world.MainScene().CreateObject("Floor");
  floor.GetTransform().SetPosition(engine::Vector3(0, -0.5f, 0));
  floor.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(60, 1, 400));
  floor.AddComponent<engine::nav::NavMeshSurface>();
  // Every blade and card that misses sticks in the floor as its child, until it goes back to its
  // pool: room for all of them, as a level's ground has once the first volleys are in.
  floor.GetTransform().ReserveChildren(kStuckInTheFloor);
  engine::GameObject& poolers = world.MainScene().CreateObject("Poolers");
  poolers.AddComponent<Pooling::GenericPooler>();
  auto& sounds = poolers.AddComponent<Pooling::AutoPooler>();
  sounds.AudioObjectTemplate =
      &Load<engine::assets::Template>(assets, "templates/audio_object.json");
  world.MainScene().CreateObject("Level objects").AddComponent<Levels::DynamicObjectsHandler>();
  // As the game's pre-warmer does, with room for the sounds played between two sweeps of the
  // pooler (5 s): the blasts and shots, nearly two a frame, and the enemies' hits, one every
  // 0.6 s at most for each (about 750 in all).
  Pooling::PoolingExt::SustainAutoPool(*sounds.AudioObjectTemplate, 1000,
                                       engine::Vector3(0, -100, 0));

  const auto& grunt = Load<engine::assets::Template>(assets, "templates/enemies/grunt.json");
  for (int i = 0; i < kEnemies; ++i) {
    const engine::Vector3 at(static_cast<float>(i % 10) * 3.0f - 13.5f, 0.0f,
                             -190.0f + static_cast<float>(i / 10) * 3.0f);
    enemies_.push_back(engine::assets::Instantiate(grunt, nullptr, at, engine::IdentityRotation)
                           ->GetComponent<Enemies::Enemy>());
  }
  world.Step(kStep);
  for (Enemies::Enemy* enemy : enemies_)
    enemy->Chase(enemy->GetTransform().Position() + engine::Vector3(0, 0, 380));
}

void CrowdStop::Follow() {
  engine::Vector3 centre(0.0f);
  for (const Enemies::Enemy* enemy : enemies_)
    centre += enemy->GetTransform().Position();
  centre /= static_cast<float>(enemies_.size());
  player_ = centre + engine::Vector3(0, 1.5f, kPlayerLead);
}

engine::Vector3 CrowdStop::HandPoint() const {
  const engine::Vector3 hand(engine::Random::Range(-0.3f, 0.3f), engine::Random::Range(-0.2f, 0.1f),
                             0);
  return player_ + hand;
}

engine::Vector3 CrowdStop::AimPoint() const {
  const Enemies::Enemy& enemy = *enemies_[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(enemies_.size())))];
  const auto& bones = enemy.Body()->AllBones();
  return bones[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bones.size())))]
      ->Position();
}

bool CrowdStop::AllStanding() const {
  for (const Enemies::Enemy* enemy : enemies_)
    if (!enemy->IsAlive()) return false;
  return true;
}

}  // namespace bench
