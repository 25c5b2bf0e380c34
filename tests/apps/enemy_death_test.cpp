#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "apps/spellpath/game_types.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "game/core/update/startup.h"
#include "game/enemies/enemy/enemy.h"

namespace {

// A real grunt of the game's content standing on flat ground, as in a level.
class EnemyDeath : public ::testing::Test {
 protected:
  EnemyDeath() {
    spellpath::RegisterGameTypes();
    UpdateSys::StartUpdatePasses();
    engine::assets::LoadReport report;
    if (const auto* config =
            assets.Load<engine::physics::PhysicsConfig>("config/physics.json", report))
      config->ApplyTo(engine::physics::PhysicsWorld::For(world));
    engine::GameObject& ground = world.MainScene().CreateObject("Ground");
    ground.GetTransform().SetPosition(engine::Vector3(0, -0.5f, 0));
    ground.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(50, 1, 50));
    const auto* grunt =
        assets.Load<engine::assets::Template>("templates/enemies/grunt.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    if (grunt == nullptr) throw std::runtime_error("no grunt");
    root = engine::assets::Instantiate(*grunt);
    enemy = root->GetComponent<Enemies::Enemy>();
    Seconds(1.0f);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
      world.Step(1.0f / 60.0f);
  }
  // A bone of the drawn model, which is what the player sees.
  engine::Transform& ModelBone(const std::string& path) const {
    engine::Transform* at = &root->GetTransform();
    std::size_t from = 0;
    const std::string full = "Model/" + path;
    while (at != nullptr && from <= full.size()) {
      const std::size_t to = std::min(full.find('/', from), full.size());
      const std::string name = full.substr(from, to - from);
      engine::Transform* next = nullptr;
      for (engine::Transform* child : at->Children())
        if (child->GetGameObject().Name() == name) next = child;
      at = next;
      from = to + 1;
    }
    if (at == nullptr) throw std::runtime_error("no bone " + path);
    return *at;
  }

  engine::World world{engine::WorldSettings{1.0f / 60.0f}};
  engine::assets::AssetDatabase assets{SPELLPATH_ASSETS_DIR};
  engine::GameObject* root = nullptr;
  Enemies::Enemy* enemy = nullptr;
};

TEST_F(EnemyDeath, AKilledGruntFallsLimpToTheGround) {
  const engine::Transform& head = ModelBone("Hips/Spine/Head");
  const float standing = head.Position().y;
  ASSERT_GT(standing, 1.2f);
  enemy->Kill();
  Seconds(2.5f);
  EXPECT_LT(head.Position().y, 0.6f) << "the head lies near the ground";
  const float lying = head.Position().y;
  Seconds(1.0f);
  EXPECT_NEAR(head.Position().y, lying, 0.05f) << "and stays there";
}

TEST_F(EnemyDeath, AFrozenOrDissolvedGruntKeepsItsPose) {
  for (const bool frozen : {true, false}) {
    SCOPED_TRACE(frozen ? "frozen" : "dissolved");
    if (frozen) {
      enemy->SetIcePower(1.0f);
      enemy->Kill();
    } else {
      enemy->Dissolve();
    }
    const engine::Vector3 head = ModelBone("Hips/Spine/Head").Position();
    Seconds(2.0f);
    EXPECT_LT(glm::distance(ModelBone("Hips/Spine/Head").Position(), head), 0.05f);
    if (frozen) {
      engine::Destroy(*root);
      Seconds(0.1f);
      engine::assets::LoadReport report;
      root = engine::assets::Instantiate(
          *assets.Load<engine::assets::Template>("templates/enemies/grunt.json", report));
      enemy = root->GetComponent<Enemies::Enemy>();
      Seconds(1.0f);
    }
  }
}

}  // namespace
