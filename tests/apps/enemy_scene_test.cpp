#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/elements/symbol.h"
#include "game/enemies/enemy/enemy.h"
#include "tests/apps/content_world.h"

namespace {

// A real grunt of the game's content standing on flat ground, as in a level.
class GruntScene : public testing_support::ContentWorld {
 protected:
  GruntScene() { Spawn(); }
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

TEST_F(GruntScene, AKilledGruntFallsLimpToTheGround) {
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

TEST_F(GruntScene, AFrozenOrDissolvedGruntKeepsItsPose) {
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

TEST_F(GruntScene, AHitFlashesTheElementsColourAndFades) {
  auto* renderer = ModelBone("").GetGameObject().GetComponent<engine::render::Renderer>();
  ASSERT_NE(renderer, nullptr);
  engine::assets::LoadReport report;
  const auto* fire = assets.Load<Data::Symbol>("config/elements/fire.json", report);
  enemy->Body()->AllBones().front()->TakeDamage(1.0f, fire);
  const auto glow = renderer->PropertyBlock().GetColor("_EmissionColor");
  ASSERT_TRUE(glow);
  EXPECT_GT(glow->r, 0.5f);
  EXPECT_GT(glow->r, 2.0f * glow->b) << "the fire's orange";
  Seconds(0.5f);
  EXPECT_EQ(renderer->PropertyBlock().GetColor("_EmissionColor")->r, 0.0f) << "gone again";
}

TEST_F(GruntScene, ALivingGruntLooksTowardsThePlayerAndAStatueDoesNot) {
  engine::GameObject& eyes = world.MainScene().CreateObject("Camera");
  eyes.AddComponent<engine::render::Camera>();
  const engine::Transform& head = ModelBone("Hips/Spine/Head");
  const engine::Vector3 ahead = head.Forward();
  for (const float side : {3.0f, -3.0f}) {
    eyes.GetTransform().SetPosition(head.Position() + ahead * 6.0f + head.Right() * side);
    Seconds(1.5f);
    EXPECT_GT(
        glm::dot(head.Forward(), glm::normalize(eyes.GetTransform().Position() - head.Position())),
        glm::dot(ahead, glm::normalize(eyes.GetTransform().Position() - head.Position())) + 0.05f)
        << "turned towards the camera at " << side;
  }
  enemy->SetIcePower(1.0f);
  const engine::Vector3 frozen = head.Forward();
  eyes.GetTransform().SetPosition(head.Position() + ahead * 6.0f + head.Right() * 3.0f);
  Seconds(1.0f);
  EXPECT_LT(glm::distance(head.Forward(), frozen), 1e-4f);
}

}  // namespace
