/*
 * Throws flower bombs and checks when they explode, what the blast hits and how they get back to
 * their pool. A bomb goes off at its first touch or at the end of its range, damages the colliders
 * around it in that moment, pulses the haptics once and stays out while the blast is shown. The
 * pool hands the same bomb out again, so state left from one blast would show in the next.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "engine/core/time.h"
#include "engine/services/haptics.h"
#include "game/core/hub/hub.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/throwing/flower.h"
#include "game/hands/throwing/flower_hand.h"
#include "tests/game/hands/throwing/throwing_fixture.h"

namespace {

constexpr const char* kFlower = "templates/projectiles/flower_bomb.json";

class FlowerBombs : public testing_support::ThrowingFixture {
 protected:
  FlowerBombs() : hand(Hand<Hands::FlowerHand>("flower_hand")) {
    StepUntil([&] { return hand.FlowerReady(); }, 1.0f);
    // The switch and the pulse count are static and outlive a test, so both are put into a known
    // state.
    engine::services::Haptics::SetDisabled(false);
    engine::services::Haptics::ResetPulseCount();
  }
  const Data::Hands::FlowerHandConfig& Config() const {
    return dynamic_cast<const Data::Hands::FlowerHandConfig&>(*hand.Config());
  }
  // Throws at `point` once the hand is ready again; the bomb, in flight.
  Hands::Flower& Throw(const engine::Vector3& point) {
    // Waits out the reload of an earlier throw, so that a test may throw twice.
    EXPECT_TRUE(StepUntil([&] { return hand.FlowerReady(); }, 1.0f));
    EXPECT_TRUE(ThrowAt(hand, point));
    auto flowers = InService<Hands::Flower>();
    // Holds only if the previous bomb is back in its pool, so a test must wait for that before
    // throwing again.
    EXPECT_EQ(flowers.size(), 1u);
    return *flowers.at(0);
  }

  Hands::FlowerHand& hand;
};

TEST_F(FlowerBombs, ABombThatTouchesNothingExplodesAtTheEndOfItsFlightAndReturnsFiveSecondsLater) {
  Hands::Flower& flower = Throw(engine::Vector3(0, 12, 30));
  const engine::Vector3 from = flower.GetTransform().Position();
  EXPECT_LT(glm::length(flower.Direction() - hand.ThrowDirection()), 1e-5f);
  ASSERT_TRUE(StepUntil([&] { return flower.IsActivated(); }, 2.0f));
  const float flown = glm::length(flower.GetTransform().Position() - from);
  // The explosion is noticed at the end of a step and `from` is read once the throw is over, so
  // the distance may be off by up to two steps of flight.
  EXPECT_NEAR(flown, Config().MaxDistance(), Config().Speed() * 2.0f * kStep);
  EXPECT_EQ(engine::services::Haptics::PulseCount(), 1);
  const float exploded = engine::Time::GameTime();
  EXPECT_TRUE(StepUntil([&] { return !flower.IsCommissioned(); }, 5.5f));
  EXPECT_NEAR(engine::Time::GameTime() - exploded, Hands::Flower::kBlastShowTime, 2.0f * kStep);
  EXPECT_EQ(Waiting(kFlower), 1);
  EXPECT_EQ(tracker->TrackedCount(), 0u);
  EXPECT_EQ(engine::services::Haptics::PulseCount(), 1) << "one blast";
}

TEST_F(FlowerBombs, ABombExplodesAtItsFirstTouchOnceAndDamagesEveryColliderInItsRadius) {
  testing_support::Crate& wall = CrateAt(engine::Vector3(0, 1.4, 6), engine::Vector3(3, 3, 0.4));
  testing_support::Crate& near =
      CrateAt(engine::Vector3(2, 0.5, 7), engine::Vector3(0.5, 0.5, 0.5));
  // A second box of the same target: one more collider in the blast, one more hit.
  near.GetGameObject().AddComponent<engine::physics::SphereCollider>().SetRadius(0.3f);
  // Two units farther behind the wall than the blast reaches: with a radius of 3 it stands at z =
  // 11, while the bomb goes off before z = 6.
  testing_support::Crate& far = CrateAt(engine::Vector3(0, 0.5, 6 + Config().ExplosionRadius() + 2),
                                        engine::Vector3(0.5, 0.5, 0.5));
  Hands::Flower& flower = Throw(engine::Vector3(0, 1.4, 6));
  ASSERT_TRUE(StepUntil([&] { return flower.IsActivated(); }, 1.0f));
  EXPECT_LT(flower.GetTransform().Position().z, 6.0f) << "it blew up against the wall";
  EXPECT_EQ(wall.hits, 1);
  EXPECT_FLOAT_EQ(wall.taken, Config().MaxDamage());
  EXPECT_EQ(near.hits, 2) << "once per collider";
  EXPECT_EQ(far.hits, 0) << "out of the blast";
  EXPECT_TRUE(wall.conditions.empty()) << "a blast leaves no condition";
  // Two seconds, during which the bomb is still out showing its blast.
  Steps(100);
  EXPECT_EQ(wall.hits, 1) << "never twice";
  EXPECT_EQ(engine::services::Haptics::PulseCount(), 1);
}

TEST_F(FlowerBombs, TheSamePooledBombLaterHitsOnlyWhatIsInItsNewBlast) {
  // More colliders in the first blast than in the second.
  std::vector<testing_support::Crate*> first;
  // Four colliders now and one later: if the second blast read past its own results into those of
  // the first, these would be hit twice.
  first.push_back(&CrateAt(engine::Vector3(0, 1.4, 6), engine::Vector3(3, 3, 0.4)));
  for (float x : {-1.0f, 0.0f, 1.0f})
    first.push_back(&CrateAt(engine::Vector3(x, 0.5, 7), engine::Vector3(0.4, 0.4, 0.4)));
  Hands::Flower& flower = Throw(engine::Vector3(0, 1.4, 6));
  ASSERT_TRUE(StepUntil([&] { return !flower.IsCommissioned(); }, 6.0f));
  for (const auto* crate : first)
    ASSERT_EQ(crate->hits, 1);
  // About 5.7 units from the nearest of the first crates, centre to centre, which keeps the two
  // blasts apart.
  testing_support::Crate& second =
      CrateAt(engine::Vector3(-5, 0.5, 11), engine::Vector3(0.5, 0.5, 0.5));
  Hands::Flower& again = Throw(engine::Vector3(-5, 0.5, 11));
  EXPECT_EQ(&again, &flower) << "the pool's one bomb";
  ASSERT_TRUE(StepUntil([&] { return again.IsActivated(); }, 2.0f));
  EXPECT_EQ(second.hits, 1);
  for (const auto* crate : first)
    EXPECT_EQ(crate->hits, 1) << "the earlier blast's colliders are not hit again";
}

TEST_F(FlowerBombs, ABombReturnedInFlightNeverExplodes) {
  testing_support::Crate& wall = CrateAt(engine::Vector3(0, 1.4, 8), engine::Vector3(3, 3, 0.4));
  Hands::Flower& flower = Throw(engine::Vector3(0, 1.4, 8));
  // Under way but still short of the wall, so the return cuts the flight off.
  Steps(3);
  ASSERT_TRUE(flower.InFlight());
  Data::Hub::Cleanup.OnNext();
  EXPECT_FALSE(flower.IsCommissioned());
  // Three seconds are longer than a whole flight, so a bomb that was still live would have gone
  // off by now.
  Steps(150);
  EXPECT_EQ(wall.hits, 0);
  EXPECT_FALSE(flower.IsActivated());
  EXPECT_EQ(engine::services::Haptics::PulseCount(), 0);
  EXPECT_EQ(Waiting(kFlower), 1);
}

TEST_F(FlowerBombs, TheBlastKnocksTheEnemiesItReachesByTheirRootBone) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(1.5, 0, 7));
  testing_support::Crate& wall = CrateAt(engine::Vector3(0, 1.4, 6), engine::Vector3(1, 3, 0.4));
  Hands::Flower& flower = Throw(engine::Vector3(0, 1.4, 6));
  ASSERT_TRUE(StepUntil([&] { return flower.IsActivated(); }, 1.0f));
  ASSERT_EQ(wall.hits, 1);
  EXPECT_LT(target.CurrentHealth(), 100.0f);
  Steps(1);
  EXPECT_GT(glm::length(Bone("HipsBone").Velocity()), 0.5f) << "the root bone was pushed";
}

}  // namespace
