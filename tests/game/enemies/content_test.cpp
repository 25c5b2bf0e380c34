#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "engine/ragdoll/puppet.h"
#include "engine/render/renderer.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/hands/content_types.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

// The game's own enemies, on a floor with a navigation mesh; the hands' types too, for the black
// hole each enemy names.
class EnemyContent : public testing_support::EnemyFixture,
                     public ::testing::WithParamInterface<const char*> {
 protected:
  EnemyContent() {
    Hands::RegisterContentTypes();
    world.MainScene().Find("Floor")->AddComponent<engine::nav::NavMeshSurface>();
    engine::assets::LoadReport report;
    const auto* physics = game.Load<engine::physics::PhysicsConfig>("config/physics.json", report);
    EXPECT_NE(physics, nullptr) << report.ToString();
    physics->ApplyTo(engine::physics::PhysicsWorld::For(world));
    const auto* kind = game.Load<engine::assets::Template>(
        std::string("templates/enemies/") + GetParam() + ".json", report);
    EXPECT_NE(kind, nullptr) << report.ToString();
    enemy = engine::assets::Instantiate(*kind, nullptr, engine::Vector3(0, 0, -6),
                                        engine::IdentityRotation)
                ->GetComponent<Enemies::Enemy>();
    Steps(1);
  }

  engine::assets::AssetDatabase& game = engine::assets::AssetDatabase::Default();
};

TEST_P(EnemyContent, ChasesThePlayerArrivesAndAttacksOnce) {
  enemy->Chase(engine::Vector3(0, 0, 4));
  EXPECT_TRUE(enemy->IsMoving());
  for (int i = 0; i < 400 && hub.empty(); ++i)
    Steps(1);
  ASSERT_EQ(hub, std::vector<std::string>{"attack"}) << "within eight seconds";
  EXPECT_TRUE(enemy->IsAlive());
  EXPECT_TRUE(enemy->HasBalance()) << "walking did not knock the ragdoll over";
  Steps(50);
  EXPECT_EQ(hub.size(), 1u);
}

TEST_P(EnemyContent, HitsOnRagdollCollidersFindTheBoneAndTheEnemy) {
  Enemies::EnemyBody& body = *enemy->Body();
  ASSERT_EQ(body.AllBones().size(), 11u);
  for (const auto& bone : body.AllBones()) {
    engine::physics::Collider* collider = bone->BoneCollider();
    ASSERT_NE(collider, nullptr) << bone->GetGameObject().Path();
    EXPECT_EQ(Utility::ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider),
              bone.Get());
    EXPECT_EQ(Utility::ReferencingUtility::GetPhysRef<Enemies::Enemy>(*collider), enemy);
  }
  body.MiddleSpine()->TakeDamage(10.0f, Element("fire"));
  body.Head()->TakeDamage(10.0f, Element("fire"));
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), enemy->MaxHealth() - 30.0f) << "the head takes double";
  enemy->Kill();
  EXPECT_EQ(enemy->RagdollController()->State(), engine::ragdoll::PuppetState::Dead);
  Steps(100);
  EXPECT_LT(body.Head()->Position().y, 0.6f) << "the body fell";
}

TEST_P(EnemyContent, FatalAndCancellingPairsHoldOnEveryKind) {
  enemy->ApplyCondition(Cond("fire", 3.0f, 4.0f));
  enemy->ApplyCondition(Cond("water", 5.0f));
  EXPECT_FALSE(enemy->HasEffect(Element("fire")));
  enemy->ApplyCondition(Cond("ice", 2.0f, 0.0f, true));
  EXPECT_FALSE(enemy->IsAlive());
}

TEST_P(EnemyContent, GaugesShowOnTheModel) {
  const std::string root = enemy->GetGameObject().Name() + "/";
  engine::Scene& scene = enemy->GetGameObject().GetScene();
  enemy->AddGlassPower(0.5f);
  engine::GameObject& shell = *scene.Find(root + "Model/GlassShell");
  EXPECT_TRUE(shell.ActiveSelf());
  EXPECT_FLOAT_EQ(shell.GetComponent<engine::render::Renderer>()->EffectiveFloat("_DissolveAmount"),
                  0.5f);
  enemy->AddPumpPower(0.5f);
  auto& model = *scene.Find(root + "Model")->GetComponent<engine::render::SkinnedMeshRenderer>();
  EXPECT_FLOAT_EQ(model.GetBlendShapeWeight(model.GetBlendShapeIndex("swell")), 50.0f);
  enemy->AddMeltPower(0.3f);
  EXPECT_TRUE(scene.Find(root + "Model/MeltPuddle")->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyContent,
                         ::testing::Values("grunt", "runner", "helmet", "shielder"));

}  // namespace
