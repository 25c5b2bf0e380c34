/*
 * Throws doves at crates, enemies and open sky and follows them back to their pool. A dove that
 * meets an obstacle hits once and returns, while one that meets an enemy latches on, pecks at a
 * fixed rate and then flies away for about three seconds. The fixture waits for the hand's first
 * fetch before a test body runs, since a tap on a hand that isn't ready is dropped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/throwing/dove_hand.h"
#include "game/hands/throwing/dove_projectile.h"
#include "tests/game/hands/throwing/throwing_fixture.h"

namespace {

constexpr const char* kDove = "templates/projectiles/dove.json";

class Doves : public testing_support::ThrowingFixture {
 protected:
  Doves() : hand(Hand<Hands::DoveHand>("dove_hand")) {
    StepUntil([&] { return hand.DoveReady(); }, 1.0f);
  }
  const Data::Hands::DoveHandConfig& Config() const {
    // The cast to a reference throws if the hand carries another type of config.
    return dynamic_cast<const Data::Hands::DoveHandConfig&>(*hand.Config());
  }
  // Releases a dove at `point`; the dove, in flight.
  Hands::DoveProjectile& Release(const engine::Vector3& point) {
    EXPECT_TRUE(ThrowAt(hand, point));
    auto doves = InService<Hands::DoveProjectile>();
    EXPECT_EQ(doves.size(), 1u);
    // at() throws when no dove is out, so a failed throw ends the test here instead of reading
    // past the end.
    return *doves.at(0);
  }
  // Game times at which the enemy's health dropped, each with the drop.
  std::vector<std::pair<float, float>> Pecks(Enemies::Enemy& target, float seconds) {
    std::vector<std::pair<float, float>> drops;
    float health = target.CurrentHealth();
    StepUntil(
        [&] {
          // Health is compared once a step, so everything lost within one step counts as one drop.
          if (target.CurrentHealth() < health) {
            drops.emplace_back(engine::Time::GameTime(), health - target.CurrentHealth());
            health = target.CurrentHealth();
          }
          // Never true, so that the stepping goes on for the whole of `seconds`.
          return false;
        },
        seconds);
    return drops;
  }

  Hands::DoveHand& hand;
};

TEST_F(Doves, ADoveThatMeetsAnObstacleHitsItOnceWithItsConditionAndIsReturned) {
  testing_support::Crate& crate = CrateAt(engine::Vector3(0, 1.4, 6), engine::Vector3(2, 2, 0.5));
  Hands::DoveProjectile& dove = Release(engine::Vector3(0, 1.4, 6));
  ASSERT_TRUE(StepUntil([&] { return !dove.IsCommissioned(); }, 2.0f));
  EXPECT_EQ(crate.hits, 1);
  EXPECT_FLOAT_EQ(crate.taken, Config().ProjectileDamage());
  ASSERT_EQ(crate.conditions.size(), 1u);
  EXPECT_EQ(crate.conditions[0].Element, Config().Condition().Element);
  EXPECT_EQ(Waiting(kDove), 1);
  EXPECT_EQ(tracker->TrackedCount(), 0u) << "doves are tracked like every projectile";
}

TEST_F(Doves, ADoveWithAConditionOfNoDurationLeavesNone) {
  testing_support::Crate& crate = CrateAt(engine::Vector3(0, 1.4, 6), engine::Vector3(2, 2, 0.5));
  Hands::DoveProjectile& dove = Release(engine::Vector3(0, 1.4, 6));
  // Changed while the dove is in flight, so the hit has to read the dove's own effect at contact
  // and not the config.
  dove.Effect.Duration = 0.0f;
  ASSERT_TRUE(StepUntil([&] { return !dove.IsCommissioned(); }, 2.0f));
  EXPECT_EQ(crate.hits, 1);
  EXPECT_TRUE(crate.conditions.empty());
}

TEST_F(Doves, ADoveOnAnEnemyPecksAtItsRateAndFliesAwayThreeSecondsAfterItsLifetime) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 7));
  Hands::DoveProjectile& dove = Release(Bone("SpineBone").Position());
  const float released = engine::Time::GameTime();
  dove.Effect.Duration = 0.0f;  // so that only pecks take health
  ASSERT_TRUE(StepUntil([&] { return dove.LatchedEnemy() != nullptr; }, 1.0f));
  EXPECT_EQ(dove.LatchedEnemy(), &target);

  const float lifetime = Config().ProjectileLifetime();
  // Stops one step short of the end of the lifetime, counted from the release. With a lifetime of
  // 5 s, 0.4 s already flown and steps of 0.02 s, it watches for 4.58 s, so the dove has not
  // turned away at the next check but does within two more steps.
  const auto pecks = Pecks(target, lifetime - (engine::Time::GameTime() - released) - kStep);
  ASSERT_GE(pecks.size(), 5u);
  for (std::size_t i = 0; i < pecks.size(); ++i) {
    EXPECT_FLOAT_EQ(pecks[i].second, Config().ProjectileDamage()) << "peck " << i;
    if (i > 0) {
      // Both times fall on whole steps, so a gap may be off by a step without the rate being
      // wrong.
      EXPECT_NEAR(pecks[i].first - pecks[i - 1].first, 1.0f / Config().AttackRate(), 1.5f * kStep)
          << "peck " << i;
    }
  }
  EXPECT_FALSE(dove.GoingAway());
  Steps(2);
  EXPECT_TRUE(dove.GoingAway()) << "its lifetime is over";
  const float height = dove.GetTransform().Position().y;
  Steps(10);
  EXPECT_GT(dove.GetTransform().Position().y, height) << "it flies up and away";
  // Ten steps of the three seconds are gone already; the check after this one makes sure the dove
  // did not return too early.
  EXPECT_TRUE(StepUntil([&] { return !dove.IsCommissioned(); }, 3.1f));
  EXPECT_GT(engine::Time::GameTime() - released, lifetime + 2.9f);
  EXPECT_EQ(Waiting(kDove), 1);
}

TEST_F(Doves, PecksApplyTheDovesConditionAndTheDoveLeavesOnceTheEnemysHealthIsGone) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 7));
  // Leaves one and a half pecks of health: at 10 damage a peck, 85 is taken and 15 left, so the
  // first peck alone can't kill and the second must.
  target.TakeDamage(100.0f - 1.5f * Config().ProjectileDamage());
  const float left = target.CurrentHealth();
  Hands::DoveProjectile& dove = Release(Bone("SpineBone").Position());
  ASSERT_TRUE(StepUntil([&] { return target.CurrentHealth() < left; }, 2.0f));
  EXPECT_TRUE(target.Conditions().HasCondition(Config().Condition().Element));
  EXPECT_FALSE(dove.GoingAway());
  ASSERT_TRUE(StepUntil([&] { return dove.GoingAway(); }, 1.5f)) << "the second peck kills";
  EXPECT_LE(target.CurrentHealth(), 0.0f);
  EXPECT_TRUE(StepUntil([&] { return !dove.IsCommissioned(); }, 3.1f));
}

TEST_F(Doves, ADoveWhoseEnemyIsGoneFliesAwayAndItsPeckTouchesNothing) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 7));
  Hands::DoveProjectile& dove = Release(Bone("SpineBone").Position());
  ASSERT_TRUE(StepUntil([&] { return dove.LatchedEnemy() != nullptr; }, 1.0f));
  engine::Destroy(target.GetGameObject());
  enemy = nullptr;
  Steps(1);
  dove.DoveAttack();  // a peck already under way lands on nothing
  EXPECT_TRUE(dove.GoingAway());
  EXPECT_FALSE(dove.InAttack());
  EXPECT_TRUE(StepUntil([&] { return !dove.IsCommissioned(); }, 3.1f));
}

TEST_F(Doves, AReleaseSendsTheLeftHandForANewDoveFirstAndTheHandIsReadyAgainAfterTheFetch) {
  std::vector<std::size_t> fetches;  // doves out at each fetch
  subscriptions.Add(
      Data::Hub::GetWeapon.Subscribe([&] { fetches.push_back(tracker->TrackedCount()); }));
  engine::GameObject& held = *world.MainScene().Find("DoveHand/Model/Grip/Dove");
  // Aimed at the sky, so the dove is still in flight when the doves are counted at the end.
  hand.Tap(TapAt(engine::Vector3(0, 10, 30)));
  ASSERT_TRUE(StepUntil([&] { return tracker->TrackedCount() == 1; }, 1.0f));
  // One entry is one fetch, and its value 1 shows that the dove was tracked by then; a fetch
  // before the release would have noted 0.
  EXPECT_EQ(fetches, std::vector<std::size_t>{1}) << "fired once, as the dove left";
  EXPECT_FALSE(held.ActiveSelf());
  EXPECT_FALSE(hand.DoveReady());
  hand.Tap(TapAt(engine::Vector3(0, 10, 30)));
  ASSERT_TRUE(StepUntil([&] { return hand.DoveReady(); }, 0.6f));
  EXPECT_TRUE(held.ActiveSelf()) << "the fetch brought a dove";
  EXPECT_EQ(InService<Hands::DoveProjectile>().size(), 1u) << "the tap while reloading was dropped";
}

TEST_F(Doves, SwitchingHandsOnlyPlaysTheFetchOfTheCardAndDoveHands) {
  ASSERT_TRUE(hand.DoveReady());
  Data::Hub::SwitchHand.OnNext();
  EXPECT_TRUE(hand.DoveReady()) << "the ready flag is left alone";
  auto* animator = world.MainScene().Find("DoveHand/Model")->GetComponent<engine::anim::Animator>();
  // Gives the animator a step to enter the state the event asked for.
  Steps(1);
  EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Fetch");
}

}  // namespace
