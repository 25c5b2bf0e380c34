#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/time.h"
#include "engine/meshcut/blade.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/physics_config.h"
#include "engine/physics/physics_world.h"
#include "engine/ragdoll/puppet.h"
#include "engine/render/renderer.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/enemies/protection/protective_element.h"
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
  // A second of a condition of the game's own element.
  Data::Elements::Condition GameCond(const std::string& element) {
    engine::assets::LoadReport report;
    const auto* symbol = game.Load<Data::Symbol>("config/elements/" + element + ".json", report);
    EXPECT_NE(symbol, nullptr) << report.ToString();
    return {symbol, 1.0f, 0.0f, false};
  }
};

TEST_P(EnemyContent, ChasesThePlayerArrivesAndAttacksOnce) {
  // The enemy stands at z = -6, so it has 10 units to cover.
  enemy->Chase(engine::Vector3(0, 0, 4));
  EXPECT_TRUE(enemy->IsMoving());
  // 400 frames of 0.02 s are eight seconds. The loop ends at the first hub signal of whatever
  // kind, and the assertion after it checks that this was the attack.
  for (int i = 0; i < 400 && hub.empty(); ++i)
    Steps(1);
  ASSERT_EQ(hub, std::vector<std::string>{"attack"}) << "within eight seconds";
  EXPECT_TRUE(enemy->IsAlive());
  EXPECT_TRUE(enemy->HasBalance()) << "walking did not knock the ragdoll over";
  // One more second at the destination must not bring a second attack.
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
  body.Head()->BreakProtectiveElement();
  body.Head()->TakeDamage(10.0f, Element("fire"));
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), enemy->MaxHealth() - 30.0f) << "the head takes double";
  enemy->Kill();
  EXPECT_EQ(enemy->RagdollController()->State(), engine::ragdoll::PuppetState::Dead);
  Steps(100);
  EXPECT_LT(body.Head()->Position().y, 0.6f) << "the body fell";
}

TEST_P(EnemyContent, FatalAndCancellingPairsHoldOnEveryKind) {
  enemy->ApplyCondition(Cond("fire", 3.0f, 4.0f));
  // Water cancels fire and stays, and is then the partner that makes ice fatal. No frames run in
  // between, so durations play no part.
  enemy->ApplyCondition(Cond("water", 5.0f));
  EXPECT_FALSE(enemy->HasEffect(Element("fire")));
  enemy->ApplyCondition(Cond("ice", 2.0f, 0.0f, true));
  EXPECT_FALSE(enemy->IsAlive());
}

TEST_P(EnemyContent, GaugesShowOnTheModel) {
  // The root object's name differs with the template, so the child paths are built from it.
  const std::string root = enemy->GetGameObject().Name() + "/";
  engine::Scene& scene = enemy->GetGameObject().GetScene();
  enemy->AddGlassPower(0.5f);
  engine::GameObject& shell = *scene.Find(root + "Model/GlassShell");
  EXPECT_TRUE(shell.ActiveSelf());
  EXPECT_FLOAT_EQ(shell.GetComponent<engine::render::Renderer>()->EffectiveFloat("_DissolveAmount"),
                  0.5f);
  enemy->AddPumpPower(0.5f);
  auto& model = *scene.Find(root + "Model")->GetComponent<engine::render::SkinnedMeshRenderer>();
  // The gauge runs from 0 to 1 and the blend shape from 0 to 100, so 0.5 shows as 50. No frame is
  // run: the looks change within the call itself.
  EXPECT_FLOAT_EQ(model.GetBlendShapeWeight(model.GetBlendShapeIndex("swell")), 50.0f);
  enemy->AddMeltPower(0.3f);
  EXPECT_TRUE(scene.Find(root + "Model/MeltPuddle")->ActiveSelf());
}

TEST_P(EnemyContent, ABladeThroughTheChestCutsTheModelOnce) {
  const std::string root = enemy->GetGameObject().Name() + "/";
  engine::Scene& scene = enemy->GetGameObject().GetScene();
  auto& model = *scene.Find(root + "Model")->GetComponent<engine::render::SkinnedMeshRenderer>();
  const std::size_t before = scene.ObjectCount();
  auto& blade = world.MainScene().CreateObject("Blade").AddComponent<engine::meshcut::Blade>();
  blade.GetTransform().SetPosition(enemy->GetTransform().Position() +
                                   engine::Vector3(0, 1.3f, 0.4f));
  EXPECT_EQ(blade.BeginNewCut(), 1) << "the body, not its hidden shells or its armour";
  EXPECT_FALSE(model.Enabled());
  EXPECT_EQ(blade.BeginNewCut(), 0);
  EXPECT_EQ(scene.ObjectCount(), before + 1 + 2) << "the blade and two pieces";
}

TEST_P(EnemyContent, EveryConditionHasItsLookAndNoGaugeLookIsAmongThem) {
  const std::string root = enemy->GetGameObject().Name() + "/";
  engine::Scene& scene = enemy->GetGameObject().GetScene();
  struct Case {
    const char* element;
    const char* shows;  // an object that shows while the condition lasts
  };
  const Case cases[] = {{"fire", "Ragdoll/Spine/FireFX/Flames"},
                        {"water", "WetFX/Drips"},
                        {"dark", "Ragdoll/Spine/DarkAuraFX"},
                        {"light", "Ragdoll/Spine/LightFX/Glow"},
                        {"green_beam", "Ragdoll/Spine/GreenBeamFX"},
                        {"meteor", "Ragdoll/Spine/MeteorFX"},
                        {"air", "Ragdoll/Spine/AirFX"},
                        {"magic", "Ragdoll/Spine/MagicFX"}};
  for (const Case& c : cases) {
    enemy->ApplyCondition(GameCond(c.element));
    EXPECT_TRUE(scene.Find(root + c.shows)->ActiveInHierarchy()) << c.element;
  }
  enemy->ApplyCondition(GameCond("electricity"));
  EXPECT_TRUE(scene.Find(root + "Ragdoll/Spine/ElectricityFX/Sparks")
                  ->GetComponent<engine::render::Renderer>()
                  ->Enabled());
  RunUntil(engine::Time::GameTime() + 1.1f);
  for (const Case& c : cases)
    EXPECT_FALSE(scene.Find(root + c.shows)->ActiveInHierarchy()) << c.element << " ran out";
  for (const char* gauge : {"GlassShell", "IceShell", "MetalShell"})
    EXPECT_FALSE(scene.Find(root + "Model/" + gauge)->ActiveSelf())
        << "conditions leave gauges alone";
}

// Each value is both the test parameter and the file name under templates/enemies, so a new kind
// is covered by adding its file name here.
INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyContent,
                         ::testing::Values("grunt", "runner", "helmet", "shielder"));

}  // namespace

namespace {

// The armoured kinds as they fight: a helmet on the head, a shield on the left forearm.
class ArmouredKinds : public testing_support::EnemyFixture {
 protected:
  // The enemies' templates name the black hole the black-hole hand opens.
  ArmouredKinds() { Hands::RegisterContentTypes(); }

  Enemies::Enemy& Place(const std::string& kind) {
    engine::assets::LoadReport report;
    const auto* t = engine::assets::AssetDatabase::Default().Load<engine::assets::Template>(
        "templates/enemies/" + kind + ".json", report);
    if (t == nullptr) throw std::runtime_error(report.ToString());
    enemy = engine::assets::Instantiate(*t)->GetComponent<Enemies::Enemy>();
    Steps(1);
    return *enemy;
  }
  static const engine::anim::AnimatorOverrideController* AnimationSet(const Enemies::Enemy& e) {
    return e.GetGameObject()
        .GetScene()
        .Find(e.GetGameObject().Name() + "/Model")
        ->GetComponent<engine::anim::Animator>()
        ->OverrideController();
  }
};

TEST_F(ArmouredKinds, TheHelmetTakesHeadHitsAndComesOffInFourPieces) {
  Enemies::EnemyBone& head = *Place("helmet").Body()->Head();
  ASSERT_EQ(head.Type(), Data::Contracts::TargetType::ProtectiveElement);
  auto& helmet = *dynamic_cast<Enemies::Protection::ProtectiveElement*>(head.Target());
  EXPECT_EQ(helmet.MaxHealth(), 50.0f);
  EXPECT_EQ(helmet.PiecesLeft(), 4);
  engine::assets::LoadReport report;
  helmet.TakeDamage(10.0f, engine::assets::AssetDatabase::Default().Load<Data::Symbol>(
                               "config/elements/fire.json", report));
  EXPECT_FLOAT_EQ(helmet.CurrentHealth(), 45.0f) << "fire is halved";
  helmet.TakeDamage(33.0f);
  EXPECT_EQ(helmet.PiecesLeft(), 1) << "at 12 health one piece of four stays";
  EXPECT_FLOAT_EQ(enemy->CurrentHealth(), enemy->MaxHealth());
}

TEST_F(ArmouredKinds, TheShieldHoldsItsGuardUntilItBreaksAllAtOnce) {
  Enemies::Enemy& shielder = Place("shielder");
  EXPECT_NE(AnimationSet(shielder), nullptr) << "the guard animations while the shield stands";
  Enemies::EnemyBone* arm = nullptr;
  for (const auto& bone : shielder.Body()->AllBones())
    if (bone->HasProtection()) arm = bone.Get();
  ASSERT_NE(arm, nullptr);
  auto& shield = *dynamic_cast<Enemies::Protection::ProtectiveElement*>(arm->Target());
  EXPECT_EQ(shield.MaxHealth(), 80.0f);
  arm->TakeDamage(79.0f);
  EXPECT_EQ(shield.PiecesLeft(), 3);
  arm->TakeDamage(1.0f);
  EXPECT_EQ(shield.PiecesLeft(), 0);
  EXPECT_EQ(AnimationSet(shielder), nullptr) << "back to the plain set";
}

}  // namespace
