#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/hands/config/beam_hand_config.h"
#include "game/hands/special/bunny_hand.h"
#include "game/hands/special/magic_wand_hand.h"
#include "tests/game/hands/special/special_fixture.h"

namespace {

using testing_support::ScriptedMovement;

// Aims a hand every physics step of the update system, as its controller does.
class StepAimer final : public UpdateSys::IFixedUpdatable {
 public:
  StepAimer(Hands::AimingHand& hand, Hands::Aim& aim) : hand_(hand), aim_(aim) {
    hand_.StartAiming(aim_);
    UpdateSys::UpdateSystem::StartFixedUpdate(*this);
  }
  ~StepAimer() override { UpdateSys::UpdateSystem::StopFixedUpdate(*this); }
  void OnSystemFixedUpdate(float deltaTime) override { hand_.TakeAim(aim_, deltaTime); }

 private:
  Hands::AimingHand& hand_;
  Hands::Aim& aim_;
};

class WandAndBunny : public testing_support::SpecialFixture {
 protected:
  ~WandAndBunny() override {
    Hands::BunnyHand::LaserDamageActive = true;
    Enemies::EnemyBone::HitMuscleEnabled = true;
  }
  // Frames until the hand is ready (at most a second); whether it became so.
  bool Fetched(Hands::AimHand& hand) {
    return StepUntil([&] { return hand.WeaponReady(); }, 1.0f);
  }
  static bool Shown(const engine::GameObject* weapon) {
    return weapon != nullptr && weapon->ActiveInHierarchy();
  }
};

TEST_F(WandAndBunny, NeitherAimsBeforeItsFetchHasBroughtTheWeapon) {
  auto& wand = AimHandOf<Hands::MagicWandHand>("magic_wand_hand");
  auto& bunny = AimHandOf<Hands::BunnyHand>("bunny_hand");
  const engine::GameObject* wandModel = world.MainScene().Find("Right/MagicWandHand/Model/Wand");
  ASSERT_NE(wandModel, nullptr);
  struct Case {
    const char* name;
    Hands::AimHand& hand;
    const engine::GameObject* weapon;
  };
  for (int round = 0; round < 2; ++round) {
    if (round == 1) Data::Hub::SwitchHand.OnNext();  // fetched again
    for (const Case& c : {Case{"wand", wand, wandModel}, Case{"bunny", bunny, bunny.Bunny.Get()}}) {
      SCOPED_TRACE(std::string(c.name) + (round == 0 ? " brought out" : " switched"));
      EXPECT_FALSE(c.hand.WeaponReady());
    }
    float shownAt = -1.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
          if (shownAt < 0.0f && Shown(wandModel) && Shown(bunny.Bunny.Get()))
            shownAt = engine::Time::GameTime();
          return wand.WeaponReady() && bunny.WeaponReady();
        },
        1.0f));
    EXPECT_GT(shownAt, 0.0f) << "the weapon appears first";
    EXPECT_LT(shownAt, engine::Time::GameTime()) << "and is ready later";
  }
}

TEST_F(WandAndBunny, TheWandsShoveIsTheSameAtThirtyAndAHundredAndTwentyFramesASecond) {
  auto& wand = AimHandOf<Hands::MagicWandHand>("magic_wand_hand");
  ASSERT_TRUE(Fetched(wand));
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0.0f, 0.0f, 8.0f));
  auto* movement = target.GetGameObject().GetComponent<ScriptedMovement>();
  AimAt(target.Body()->MiddleSpine()->Position() + engine::Vector3(0.0f, 0.15f, 0.0f));
  // The bone's knock would move the ragdoll out of the beam; only the shove is measured here.
  Enemies::EnemyBone::HitMuscleEnabled = false;
  const float pushForce =
      dynamic_cast<const Data::Hands::BeamHandConfig&>(*wand.Config()).PushForce();
  for (const float fps : {30.0f, 120.0f}) {
    SCOPED_TRACE(fps);
    movement->warped = 0.0f;
    const float start = engine::Time::GameTime();
    {
      StepAimer aimer(wand, *aim);
      for (int i = 0; i < static_cast<int>(fps); ++i)
        world.Step(1.0f / fps);
    }
    EXPECT_NEAR(engine::Time::GameTime() - start, 1.0f, 1e-3f);
    EXPECT_NEAR(movement->warped, pushForce * 1.0f, pushForce * kStep * 1.01f)
        << "one second of shove, whatever the frame rate";
  }
}

TEST_F(WandAndBunny, WithoutLaserDamageTheLasersHurtObstaclesAndShieldsButNoEnemyAndNeverCut) {
  auto& bunny = AimHandOf<Hands::BunnyHand>("bunny_hand");
  ASSERT_TRUE(Fetched(bunny));
  const auto& config = dynamic_cast<const Data::Hands::BeamHandConfig&>(*bunny.Config());
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active ? "laser damage on" : "laser damage off");
    Hands::BunnyHand::LaserDamageActive = active;
    testing_support::Crate& crate =
        CrateAt(engine::Vector3(-3.0f, 1.3f, 8.0f), engine::Vector3(1.0f, 1.0f, 1.0f));
    AimAt(crate.GetTransform().Position());
    Hold(bunny, 25);
    bunny.EndAiming(*aim);
    EXPECT_NEAR(crate.taken, config.ObstacleDamage() * 0.5f, 1e-3f);
    EXPECT_EQ(crate.conditions.size(), 25u);
    engine::Destroy(crate.GetGameObject());

    Enemies::Enemy& target = SpawnAt(engine::Vector3(active ? 2.0f : 0.0f, 0.0f, 8.0f));
    // The head wears armour: the laser hits the shield, not the enemy.
    auto* shield = dynamic_cast<testing_support::TestArmour*>(Bone("HeadBone").Target());
    ASSERT_NE(shield, nullptr);
    // Bones sit at the foot of their colliders.
    const engine::Vector3 up(0.0f, 0.15f, 0.0f);
    AimAt(Bone("HeadBone").Position() + up);
    Hold(bunny, 10);
    bunny.EndAiming(*aim);
    EXPECT_NEAR(50.0f - shield->CurrentHealth(), config.ProtectionDamage() * 0.2f * 2.0f, 0.05f)
        << "the head bone doubles every hit";
    AimAt(Bone("SpineBone").Position() + up);
    Hold(bunny, 10);
    bunny.EndAiming(*aim);
    EXPECT_EQ(target.IsAlive(), !active) << "only laser damage cuts an enemy apart";
    EXPECT_EQ(target.CurrentHealth() < target.MaxHealth(), active);
    Steps(5);
  }
}

TEST_F(WandAndBunny, TheBladeFollowsTheLasersEndLookingBackAtTheEyes) {
  auto& bunny = AimHandOf<Hands::BunnyHand>("bunny_hand");
  ASSERT_TRUE(Fetched(bunny));
  engine::meshcut::Blade* blade = bunny.Knife();
  ASSERT_NE(blade, nullptr);
  EXPECT_FLOAT_EQ(blade->Reach(), 0.5f);
  const engine::Vector3 lasers =
      world.MainScene().Find("Right/BunnyHand/Muzzle")->GetTransform().Position();
  testing_support::Crate& crate =
      CrateAt(engine::Vector3(0.0f, 1.3f, 6.0f), engine::Vector3(2.0f, 2.0f, 0.2f));
  AimAt(crate.GetTransform().Position());
  Hold(bunny, 1);
  const engine::Vector3 hit = blade->GetTransform().Position();
  EXPECT_NEAR(hit.z, 5.9f, 0.02f) << "on the crate's face";
  EXPECT_LT(glm::length(blade->GetTransform().Forward() - glm::normalize(lasers - hit)), 1e-3f);
  bunny.EndAiming(*aim);
  engine::Destroy(crate.GetGameObject());
  Steps(1);

  // A miss runs the lasers the aim's offset times the range: far beyond the aim point.
  const engine::Vector3 target(1.0f, 2.0f, 10.0f);
  AimAt(target);
  Hold(bunny, 1);
  const engine::Vector3 expected = lasers + (target - lasers) * 25.0f;
  EXPECT_LT(glm::length(blade->GetTransform().Position() - expected), 1e-2f);
  EXPECT_LT(glm::length(blade->GetTransform().Forward() - glm::normalize(lasers - expected)),
            1e-3f);
}

TEST_F(WandAndBunny, HeldLasersCutEachRendererOfAnEnemyOnce) {
  auto& bunny = AimHandOf<Hands::BunnyHand>("bunny_hand");
  ASSERT_TRUE(Fetched(bunny));
  Enemies::Enemy& grunt = GameEnemyAt("grunt", engine::Vector3(0.0f, 0.0f, 6.0f));
  int died = 0;
  engine::CompositeDisposable watch;
  watch.Add(Data::Hub::EnemyDied.Subscribe([&](Enemies::Enemy* const& e) { died += e == &grunt; }));
  AimAt(grunt.Body()->MiddleSpine()->Position());
  Hold(bunny, 5);
  const int cut = bunny.Knife()->CutCount();
  EXPECT_GT(cut, 0);
  EXPECT_FALSE(grunt.IsAlive());
  Hold(bunny, 45);
  EXPECT_EQ(bunny.Knife()->CutCount(), cut) << "nothing is cut twice";
  EXPECT_EQ(died, 1);
}

}  // namespace
