#include "game/level/player/stats_tracker.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"
#include "tests/game/progression/fresh_profile.h"

namespace {

using Data::Hub;
using Player::StatsTracker;
using Profile::PlayerProfile;

class StatsTrackerTest : public ::testing::Test {
 protected:
  StatsTracker& Spawn(const char* name = "Stats") {
    return world.MainScene().CreateObject(name).AddComponent<StatsTracker>();
  }

  testing_support::FreshProfile profile;
  engine::World world;
};

TEST_F(StatsTrackerTest, ItCountsKillsIntoTheProfileAndTheLevelsKillsAndCoins) {
  PlayerProfile::SetKillings(5);
  PlayerProfile::SetSoftCurrency(100);
  StatsTracker& stats = Spawn();
  EXPECT_EQ(stats.KillingsBeforeLevel(), 5);
  Hub::EnemyDied.OnNext(nullptr);
  EXPECT_EQ(PlayerProfile::Killings(), 6);

  Hub::LevelStarted.OnNext();
  EXPECT_EQ(stats.KillingsBeforeLevel(), 6);
  EXPECT_EQ(stats.CollectedCoins(), 0);
  Hub::EnemyDied.OnNext(nullptr);
  Hub::EnemyDied.OnNext(nullptr);
  PlayerProfile::SetSoftCurrency(130);
  PlayerProfile::SetSoftCurrency(160);
  EXPECT_EQ(PlayerProfile::Killings(), 8);
  EXPECT_EQ(stats.KillingsBeforeLevel(), 6) << "kept for the result screens";
  EXPECT_EQ(stats.CollectedCoins(), 60);

  Hub::LevelStarted.OnNext();
  EXPECT_EQ(stats.CollectedCoins(), 0);
  PlayerProfile::SetSoftCurrency(150);  // spent in the shop
  EXPECT_EQ(stats.CollectedCoins(), -10);

  PlayerProfile::SetKillings(INT32_MAX);
  Hub::EnemyDied.OnNext(nullptr);
  EXPECT_EQ(PlayerProfile::Killings(), INT32_MAX) << "held at the top";
}

TEST_F(StatsTrackerTest, ASecondTrackerRemovesItselfAndKillsAreCountedOnce) {
  StatsTracker& first = Spawn();
  Spawn("Second");
  // The second tracker is gone from the scene only after a frame has run.
  world.Step(0.02f);
  EXPECT_EQ(StatsTracker::Instance(), &first);
  EXPECT_EQ(world.MainScene().Find("Second"), nullptr);
  Hub::EnemyDied.OnNext(nullptr);
  // Two listening trackers would make this 2.
  EXPECT_EQ(PlayerProfile::Killings(), 1);
}

}  // namespace
