/*
 * Checks the hands that fire a continuous beam, from the plain one to variants that build up an
 * element in an enemy, dissolve it or leave puddles. A rig template supplies the hand, the fixture
 * supplies the aim, and holding a hand for some steps makes it cast its beam, act on what it hits
 * and draw the line up to that point. Rates are given per second, so expected values are the rate
 * times 0.02 per step. Objects are spawned and stepped once before the beam is held on them. Where
 * a test runs several cases, it removes or resets the target between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/core/audio/loop_sound_player.h"
#include "game/enemies/enemy/enemy.h"
#include "game/environment/fx/particle_fx.h"
#include "game/hands/beam/beam_hand.h"
#include "game/hands/beam/element_beam_hands.h"
#include "game/hands/beam/water_hand.h"
#include "tests/game/hands/continuous/continuous_fixture.h"

namespace {

using engine::Vector3;
using testing_support::TestTarget;

class BeamHands : public testing_support::ContinuousFixture {
 protected:
  // Builds the rig anew on each call, so a test calls it once and keeps the reference.
  Hands::BeamHand& Beam() {
    Rig("beam_hand.json");
    return Hand<Hands::BeamHand>("Hand");
  }
  // Found by its path in the rig, also while hidden, because tests check that the beam is
  // inactive.
  engine::GameObject& BeamObject() { return *world.MainScene().Find("BeamRig/Hand/Beam"); }
  const engine::render::LineRenderer& Line() {
    return *BeamObject().GetComponent<engine::render::LineRenderer>();
  }
};

TEST_F(BeamHands, AttackingShowsTheBeamSetsTheAnimatorAndPlaysTheLoopUntilTheFingerLifts) {
  Hands::BeamHand& hand = Beam();
  // Puts the hand in its resting state, with the beam hidden, so the change made by StartAiming
  // can be seen.
  hand.ResetToInitialState();
  EXPECT_FALSE(BeamObject().ActiveSelf());
  auto& animator = *hand.GetGameObject().GetComponent<engine::anim::Animator>();
  auto& sound = *hand.GetGameObject().GetComponent<Sounds::LoopSoundPlayer>();

  hand.StartAiming(*aim);
  EXPECT_TRUE(BeamObject().ActiveSelf());
  EXPECT_TRUE(animator.GetBool("IsAttacking"));
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_TRUE(hand.WeaponReady());
  EXPECT_EQ(hand.Id(), "TestBeam");

  hand.EndAiming(*aim);
  EXPECT_FALSE(BeamObject().ActiveSelf());
  EXPECT_FALSE(animator.GetBool("IsAttacking"));
  EXPECT_TRUE(sound.IsPlaying()) << "it fades out";
  // One second is enough for the fade to end, after which the loop counts as stopped.
  Steps(50);
  EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(BeamHands, ABeamThatHitsNothingDrawsItsFullLengthTowardsTheAimPoint) {
  Hands::BeamHand& hand = Beam();
  // The offset from the muzzle is a 3-4-5 triangle, so the direction is (0.6, 0, 0.8).
  aim->Target()->SetPosition(Vector3(3, 1.4f, 4.3f));  // 3 right and 4 ahead of the muzzle
  Hold(hand, 1);
  EXPECT_EQ(Line().GetPosition(0), Vector3(0, 1.4f, 0.3f));
  const Vector3 end = Line().GetPosition(1);
  // The aim point gives just the direction. It is 5 units away, yet the beam runs its full 25 to
  // (15, 1.4, 20.3).
  EXPECT_NEAR(end.x, 25 * 0.6f, 1e-4f);
  EXPECT_NEAR(end.y, 1.4f, 1e-4f);
  EXPECT_NEAR(end.z, 0.3f + 25 * 0.8f, 1e-4f);
}

TEST_F(BeamHands, OneSecondOnATargetDealsTheDamagePerSecondAndTheConditionEveryStep) {
  Hands::BeamHand& hand = Beam();
  auto& target = Spawn<TestTarget>("target.json", Vector3(0, 1.4f, 5));
  Steps(1);
  Hold(hand, 50);
  EXPECT_NEAR(target.damage, 30.0f, 1e-3f);
  // A beam counts a hit on each of the 50 steps, and each deals 30 × 0.02 = 0.6 damage, 30 in all.
  EXPECT_EQ(target.hits, 50);
  EXPECT_EQ(target.conditions, 50);
  // Fatal, because the next line reads through the pointer.
  ASSERT_NE(target.element, nullptr);
  EXPECT_EQ(target.element->Id(), "Fire");
  EXPECT_EQ(target.condition.Element->Id(), "Fire");
  EXPECT_FLOAT_EQ(target.condition.Duration, 2.0f);
  // The target's centre is at z = 5 and its near face half a unit closer, which is where the line
  // must stop.
  EXPECT_NEAR(Line().GetPosition(1).z, 4.5f, 1e-3f) << "the beam ends on the target";
}

TEST_F(BeamHands, TheDamagePerSecondFollowsTheKindOfTarget) {
  Hands::BeamHand& hand = Beam();
  auto& target = Spawn<TestTarget>("target.json", Vector3(0, 1.4f, 5));
  Steps(1);
  const struct {
    Data::Contracts::TargetType type;
    float perSecond;
  } cases[] = {{Data::Contracts::TargetType::Creature, 30},
               {Data::Contracts::TargetType::ProtectiveElement, 20},
               {Data::Contracts::TargetType::Obstacle, 10}};
  for (const auto& c : cases) {
    // The same target is relabelled while it stays in the beam, so the kind is looked up at each
    // hit and not remembered from the first one.
    target.type = c.type;
    // Cleared so that each reading covers one step: 0.6, 0.4 and 0.2.
    target.damage = 0;
    Hold(hand, 1);
    EXPECT_NEAR(target.damage, c.perSecond * kStep, 1e-6f) << static_cast<int>(c.type);
  }
}

TEST_F(BeamHands, TheBeamPushesABodyAlongTheMuzzleAndKnocksARagdollBone) {
  Hands::BeamHand& hand = Beam();
  auto& crate = Spawn<engine::physics::Rigidbody>("crate.json", Vector3(0, 1.4f, 5));
  Steps(1);
  Hold(hand, 5);
  EXPECT_GT(crate.Velocity().z, 0.5f);
  // The muzzle points along +z, so a push along it gives no sideways speed.
  EXPECT_NEAR(crate.Velocity().x, 0.0f, 1e-3f);
  // The crate goes before the enemy is spawned, leaving the enemy as the one thing in the beam's
  // path.
  engine::Destroy(crate.GetGameObject());

  auto& enemy = Spawn<Enemies::Enemy>("enemy.json", Vector3(0, 0, 3));
  Steps(1);
  Hold(hand, 1);
  // The smallest pin among the muscles falls below 1 as soon as one bone has been knocked.
  float lowest = 1.0f;
  for (const auto& muscle : enemy.RagdollController()->Muscles())
    lowest = std::min(lowest, muscle->Pin());
  EXPECT_LT(lowest, 0.9f);
  EXPECT_LT(enemy.CurrentHealth(), 100.0f);
}

class ElementBeams : public testing_support::ContinuousFixture {
 protected:
  ElementBeams() { Rig("element_hands.json"); }
  Enemies::Enemy& Victim() {
    auto& enemy = Spawn<Enemies::Enemy>("enemy.json", Vector3(0, 0, 3));
    Steps(1);
    return enemy;
  }
};

TEST_F(ElementBeams, EachElementBuildsItsPowerInTheHeldEnemyAtItsRatePerSecond) {
  const struct {
    const char* hand;
    // Each row carries its own getter, so one loop can read a different power for each hand.
    std::function<float(const Enemies::Enemy&)> power;
  } cases[] = {
      {"IceHand", [](const Enemies::Enemy& e) { return e.IcePower(); }},
      {"GlassHand", [](const Enemies::Enemy& e) { return e.GlassPower(); }},
      {"MetalLiquidHand", [](const Enemies::Enemy& e) { return e.MetallicPower(); }},
      {"MeltHand", [](const Enemies::Enemy& e) { return e.MeltPower(); }},
      {"BlackHoleHand", [](const Enemies::Enemy& e) { return e.BlackHolePower(); }},
  };
  for (const auto& c : cases) {
    Enemies::Enemy& enemy = Victim();
    Hold(Hand<Hands::BeamHand>(c.hand), 25);
    // 25 steps are half a second, and 0.4 per second over that time gives 0.2.
    EXPECT_NEAR(c.power(enemy), 0.4f * 0.5f, 1e-3f) << c.hand;
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 100.0f) << c.hand << " deals no damage here";
    // The next hand gets a fresh enemy, so powers from two elements never mix in one body.
    engine::Destroy(enemy.GetGameObject());
    Steps(1);
  }
}

TEST_F(ElementBeams, TheDarkBeamDissolvesAnEnemyOnlyOnceItIsWeakEnough) {
  Enemies::Enemy& enemy = Victim();
  auto& dark = Hand<Hands::DarkHand>("DarkHand");
  // 74 of 100 health leaves 26, and the single point below brings it to 25, so the limit for
  // dissolving lies between those two.
  enemy.TakeDamage(74.0f);
  Hold(dark, 5);
  EXPECT_FALSE(enemy.IsDissolved()) << "26 percent of its health is left";
  enemy.TakeDamage(1.0f);
  Hold(dark, 1);
  EXPECT_TRUE(enemy.IsDissolved());
  // Dissolving kills outright, although a quarter of the health was left.
  EXPECT_FALSE(enemy.IsAlive());
}

TEST_F(ElementBeams, AVariantGivenAPlainBeamConfigurationHitsWithoutItsElement) {
  // Set up before the rig is built, because the warning is given during that.
  engine::ScopedLogCapture log;
  Rig("misconfigured_ice.json");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "IceHand:: \"MisconfiguredRig/MisconfiguredIce\""),
            1);
  auto& ice = Hand<Hands::IceHand>("MisconfiguredIce");
  // The hand refuses the configuration it was given, yet it goes on working as a plain beam: the
  // enemy loses health but gathers no ice.
  EXPECT_FALSE(ice.TakesConfig(*ice.Config()));
  Enemies::Enemy& enemy = Victim();
  Hold(ice, 5);
  EXPECT_EQ(enemy.IcePower(), 0.0f);
  EXPECT_LT(enemy.CurrentHealth(), 100.0f);
}

class WaterBeam : public testing_support::ContinuousFixture {
 protected:
  // The layer on which the water hand leaves puddles; the slope test uses layer 0 as the contrast.
  static constexpr int kGround = 11;
  // A slab whose top face is at the origin, tilted about x by `tilt` degrees.
  void Surface(int layer, float tilt) {
    engine::GameObject& slab = world.MainScene().CreateObject("Slab");
    slab.SetLayer(layer);
    // The rotation must be set before the position, which is worked out from the slab's own up
    // axis. Moving half the thickness down that axis puts the top face's centre on the origin at
    // any tilt.
    slab.GetTransform().SetRotation(engine::Euler(Vector3(tilt, 0, 0)));
    slab.GetTransform().SetPosition(slab.GetTransform().Up() * -0.5f);
    slab.AddComponent<engine::physics::BoxCollider>().SetSize(Vector3(20, 1, 20));
    Steps(1);
  }
  int Puddles() { return InUse("puddle.json"); }
};

TEST_F(WaterBeam, FlatGroundGetsAtMostOnePuddlePerInterval) {
  Surface(kGround, 0);
  Rig("water_hand.json");
  auto& water = Hand<Hands::WaterHand>("Hand");
  // 20 steps are 0.4 s, still within the first interval of 0.5 s.
  Hold(water, 20);
  EXPECT_EQ(Puddles(), 0) << "the first interval has not passed";
  Hold(water, 80);
  EXPECT_EQ(Puddles(), 3) << "2 s of beam, one puddle every 0.5 s after the first";
  const auto* puddle = world.FindFirstActive<FX::ParticleFX>();
  ASSERT_NE(puddle, nullptr);
  // The puddle is raised by 0.01 above the ground at y = 0.
  EXPECT_NEAR(puddle->Transform().Position().y, 0.01f, 1e-4f) << "just above the hit point";
  EXPECT_NEAR(puddle->Transform().Position().z, 2.0f, 1e-3f);
}

TEST_F(WaterBeam, SlopesAndGroundOfOtherLayersGetNoPuddle) {
  const struct {
    int layer;
    float tilt;
  } cases[] = {{kGround, 20}, {0, 0}};
  for (const auto& c : cases) {
    Surface(c.layer, c.tilt);
    Rig("water_hand.json");
    // As long as the beam that left three puddles on flat ground, so zero here is not a matter of
    // too little time.
    Hold(Hand<Hands::WaterHand>("Hand"), 100);
    EXPECT_EQ(Puddles(), 0) << "layer " << c.layer << ", tilt " << c.tilt;
    // Rig and slab are removed because the next case builds both again under the same names, and
    // the lookups go by name.
    engine::Destroy(*rig);
    engine::Destroy(*world.MainScene().Find("Slab"));
    Steps(1);
  }
}

}  // namespace
