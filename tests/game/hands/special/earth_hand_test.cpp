#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/core/hub/hub.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/special/boulder.h"
#include "game/hands/special/earth_hand.h"
#include "tests/game/hands/special/special_fixture.h"

namespace {

constexpr const char* kBoulder = "templates/projectiles/boulder.json";

class EarthHandTest : public testing_support::SpecialFixture {
 protected:
  EarthHandTest() : hand(AimHandOf<Hands::EarthHand>("earth_hand")) {
    AimAt(engine::Vector3(0.25f, 1.3f, 20.0f));
  }
  const Data::Hands::EarthHandConfig& Config() const {
    return dynamic_cast<const Data::Hands::EarthHandConfig&>(*hand.Config());
  }
  // A press, and the frames to the release key frame; the boulders thrown.
  int Throw() {
    const int before = InUse(kBoulder);
    Press(hand, 3);
    StepUntil([&] { return InUse(kBoulder) > before; }, 0.6f);
    return InUse(kBoulder) - before;
  }
  Hands::Boulder& Thrown() {
    auto boulders = InService<Hands::Boulder>();
    EXPECT_EQ(boulders.size(), 1u);
    return *boulders.at(0);
  }

  Hands::EarthHand& hand;
};

TEST_F(EarthHandTest, ALiftWhileReloadingThrowsNothingAndIsNotRemembered) {
  ASSERT_EQ(Throw(), 1);
  EXPECT_FALSE(hand.BoulderReady());
  Steps(10);
  EXPECT_EQ(Throw(), 0) << "reloading";
  ASSERT_TRUE(StepUntil([&] { return hand.BoulderReady(); }, 1.0f));
  Steps(50);
  EXPECT_EQ(InUse(kBoulder), 1) << "the lift during the reload was dropped, not queued";
  EXPECT_EQ(Throw(), 1);
}

TEST_F(EarthHandTest, TheBoulderIsDrivenStraightForItsDistanceThenSlowsAndRolls) {
  ASSERT_EQ(Throw(), 1);
  Hands::Boulder& boulder = Thrown();
  const engine::Vector3 from = boulder.GetTransform().Position();
  EXPECT_LT(glm::length(boulder.Direction() - hand.ThrowDirection()), 1e-5f);
  ASSERT_TRUE(StepUntil([&] { return !boulder.InFlight(); }, 2.0f));
  const engine::Vector3 to = boulder.GetTransform().Position();
  EXPECT_NEAR(glm::length(to - from), Config().MaxDistance(), Config().Speed() * 2.0f * kStep);
  // Free fall over the 0.8 s of flight would be 3 m.
  EXPECT_NEAR(to.y, from.y, 0.3f) << "driven straight, not falling";
  EXPECT_NEAR(glm::length(boulder.Rigidbody()->Velocity()),
              Config().Speed() * Config().VelocityReduction(), 1.0f);
  EXPECT_FLOAT_EQ(boulder.Rigidbody()->Mass(), Config().Mass());
}

TEST_F(EarthHandTest, ABoulderWithoutSpeedIsNotDrivenAndDropsFromRest) {
  ASSERT_EQ(Throw(), 1);
  Hands::Boulder& boulder = Thrown();
  boulder.Speed = 0.0f;
  boulder.GetTransform().SetPosition(engine::Vector3(3.0f, 2.0f, 3.0f));
  boulder.Launch(60.0f, engine::Vector3(0.0f));
  EXPECT_FALSE(boulder.InFlight());
  Steps(20);
  const engine::Vector3 at = boulder.GetTransform().Position();
  EXPECT_NEAR(at.x, 3.0f, 1e-3f);
  EXPECT_NEAR(at.z, 3.0f, 1e-3f);
  EXPECT_LT(at.y, 2.0f) << "it falls";
}

TEST_F(EarthHandTest, ACollisionDealsDamageInProportionToItsImpulseUpToTheMaximum) {
  ASSERT_EQ(Throw(), 1);
  Hands::Boulder& boulder = Thrown();
  testing_support::Crate& crate =
      CrateAt(engine::Vector3(-5.0f, 0.5f, 5.0f), engine::Vector3(1.0f, 1.0f, 1.0f));
  struct Case {
    float impulse;  // in units of MaxImpulse
    float damage;   // in units of MaxDamage
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}, Case{3.0f, 1.0f}}) {
    SCOPED_TRACE(c.impulse);
    engine::physics::Collision collision;
    collision.collider = crate.GetGameObject().GetComponent<engine::physics::Collider>();
    collision.impulse = engine::Vector3(0.0f, 0.6f, -0.8f) * (c.impulse * boulder.MaxImpulse);
    collision.contacts.push_back({crate.GetTransform().Position(), engine::Vector3(0, 0, 1), 0});
    const float before = crate.taken;
    boulder.OnCollisionEnter(collision);
    EXPECT_NEAR(crate.taken - before, c.damage * Config().MaxDamage(), 1e-3f);
  }
  EXPECT_TRUE(crate.conditions.empty()) << "a boulder leaves no condition";
}

TEST_F(EarthHandTest, ABoulderRestingOnATargetHurtsItOnceForItsOneCollisionStart) {
  testing_support::Crate& crate =
      CrateAt(engine::Vector3(0.0f, 0.5f, 6.0f), engine::Vector3(2.0f, 1.0f, 2.0f));
  ASSERT_EQ(Throw(), 1);
  Hands::Boulder& boulder = Thrown();
  boulder.Speed = 0.0f;
  boulder.GetTransform().SetPosition(engine::Vector3(0.0f, 1.6f, 6.0f));
  boulder.Launch(60.0f, engine::Vector3(0.0f));
  ASSERT_TRUE(StepUntil([&] { return crate.hits > 0; }, 1.0f));
  Steps(100);
  EXPECT_EQ(crate.hits, 1) << "lying on it is no new hit";
  EXPECT_GT(crate.taken, 0.0f);
}

TEST_F(EarthHandTest, AnEndedLevelAllowsNoThrowUntilTheHandIsReset) {
  for (const bool won : {true, false}) {
    for (const bool reloading : {false, true}) {
      SCOPED_TRACE(std::string(won ? "won" : "lost") + (reloading ? ", reloading" : ", ready"));
      hand.ResetToInitialState();
      if (reloading) {
        ASSERT_EQ(Throw(), 1);
      }
      (won ? Data::Hub::LevelComplete : Data::Hub::LevelFailed).OnNext();
      EXPECT_FALSE(hand.BoulderReady());
      Steps(75);  // past any reload
      EXPECT_FALSE(hand.BoulderReady());
      EXPECT_EQ(Throw(), 0);
      hand.ResetToInitialState();
      EXPECT_TRUE(hand.BoulderReady());
      EXPECT_EQ(Throw(), 1);
      Steps(75);
    }
  }
}

}  // namespace
