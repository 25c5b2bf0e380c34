#include <gtest/gtest.h>

#include <string>

#include "game/enemies/enemy/enemy.h"
#include "tests/apps/content_world.h"

namespace {

// A real grunt of the game's content standing on flat ground, as in a level.
class EnemyDeath : public testing_support::ContentWorld {
 protected:
  EnemyDeath() { Spawn(); }
  void Spawn() {
    root = &Instantiate("templates/enemies/grunt.json");
    enemy = root->GetComponent<Enemies::Enemy>();
    Seconds(1.0f);
  }
  // A bone of the drawn model, which is what the player sees.
  engine::Transform& ModelBone(const std::string& path) const {
    return Child(root->GetTransform(), "Model/" + path);
  }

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
      Spawn();
    }
  }
}

}  // namespace
