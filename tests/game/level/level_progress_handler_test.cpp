#include "game/level/flow/level_progress_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"
#include "tests/game/level/level_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;
using Strings = std::vector<std::string>;

// The handler alone, with location 0 and location 1 of three levels each.
class LevelProgressHandlerTest : public testing_support::LevelFixture {
 protected:
  LevelProgressHandlerTest() { Spawn("templates/progress_handler.json"); }
  // Stands in for a loaded level: just the reward matters to these tests, so the other fields keep
  // their defaults.
  static void Loaded(int reward) {
    Data::Levels::LevelMetaData meta;
    meta.Reward = reward;
    Hub::LevelGenerationCompleted.OnNext(meta);
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(hub.begin(), hub.end(), line));
  }
};

TEST_F(LevelProgressHandlerTest, CompletesOnceTheFinishAndFullProgressHaveBothArrived) {
  for (bool finishFirst : {true, false}) {
    SCOPED_TRACE(finishFirst ? "finish first" : "progress first");
    hub.clear();
    // The profile is shared by both rounds, so the reward is measured as a gain: 0 to 70 in the
    // first, 70 to 140 in the second.
    const std::int64_t coins = PlayerProfile::SoftCurrency();
    Loaded(70);
    Hub::LevelStarted.OnNext();
    Hub::LevelProgressChanged.OnNext(0.5f);
    if (finishFirst) Hub::PlayerFinished.OnNext();
    // One half is missing in either round: progress stands at 0.5, and in the second round the
    // player has not arrived either.
    EXPECT_EQ(Count("LevelComplete"), 0);
    Hub::LevelProgressChanged.OnNext(1.0f);
    if (!finishFirst) Hub::PlayerFinished.OnNext();
    EXPECT_EQ(Count("LevelComplete"), 1);
    EXPECT_EQ(PlayerProfile::SoftCurrency(), coins + 70);
    // Only once per level.
    Hub::PlayerFinished.OnNext();
    Hub::LevelProgressChanged.OnNext(1.0f);
    Hub::EnemyAttack.OnNext();
    EXPECT_EQ(Count("LevelComplete"), 1);
    EXPECT_EQ(Count("LevelFailed"), 0);
    EXPECT_EQ(PlayerProfile::SoftCurrency(), coins + 70);
  }
}

TEST_F(LevelProgressHandlerTest, OnlyAStartedLevelEndsAndTheFirstAttackFailsIt) {
  Loaded(50);
  // Signals that come before the start must leave nothing behind: the level started below still
  // fails on its first attack.
  Hub::EnemyAttack.OnNext();
  Hub::LevelProgressChanged.OnNext(1.0f);
  Hub::PlayerFinished.OnNext();
  EXPECT_EQ(Count("LevelComplete") + Count("LevelFailed"), 0) << "not started yet";

  Hub::LevelStarted.OnNext();
  Hub::EnemyAttack.OnNext();
  Hub::EnemyAttack.OnNext();
  EXPECT_EQ(Count("LevelFailed"), 1);
  Hub::LevelProgressChanged.OnNext(1.0f);
  Hub::PlayerFinished.OnNext();
  EXPECT_EQ(Count("LevelComplete"), 0) << "a failed level does not complete";
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 0);
  EXPECT_EQ(PlayerProfile::VisualLevelIndex(), 0) << "the saved position stays";

  // Back in the lobby the level is over too.
  Hub::LevelStarted.OnNext();
  Hub::RequestLobbyTransition.OnNext();
  Hub::LevelProgressChanged.OnNext(1.0f);
  Hub::PlayerFinished.OnNext();
  Hub::EnemyAttack.OnNext();
  EXPECT_EQ(Count("LevelComplete"), 0);
  // Still the one failure from the earlier level; the attack in the lobby added none.
  EXPECT_EQ(Count("LevelFailed"), 1);
}

TEST_F(LevelProgressHandlerTest, TheSavedPositionFollowsTheLevelOrderOverSevenLevels) {
  // location, level, location shown, level shown
  Strings road;
  for (int i = 0; i < 7; ++i) {
    Loaded(10 * (i + 1));
    Hub::LevelStarted.OnNext();
    Hub::LevelProgressChanged.OnNext(1.0f);
    Hub::PlayerFinished.OnNext();
    road.push_back(std::to_string(PlayerProfile::ActualLocationIndex()) + "," +
                   std::to_string(PlayerProfile::LocationLevelIndex()) + " " +
                   std::to_string(PlayerProfile::VisualLocationIndex()) + "," +
                   std::to_string(PlayerProfile::VisualLevelIndex()));
  }
  // After the third level the location changes and its level index restarts at 0, while the level
  // shown counts on to 3. In location 1 the index runs past its three levels, to 3 and 4, without
  // wrapping.
  EXPECT_EQ(road,
            (Strings{"0,1 0,1", "0,2 0,2", "1,0 1,3", "1,1 1,4", "1,2 1,5", "1,3 1,6", "1,4 1,7"}));
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 10 + 20 + 30 + 40 + 50 + 60 + 70);
}

TEST_F(LevelProgressHandlerTest, TheProfilesCountersHoldAtTheTopOfTheirRange) {
  constexpr std::int64_t kCoins = INT64_MAX;
  constexpr std::int32_t kIndex = INT32_MAX;
  struct Case {
    const char* name;
    std::int64_t coins;
    int reward;
    std::int32_t location, level, visualLocation, visualLevel;
    // After the completion: coins, level in location, location shown, level shown.
    std::int64_t wantCoins;
    std::int32_t wantLevel, wantVisualLocation, wantVisualLevel;
  };
  for (const Case& c : {
           Case{"balance", kCoins - 10, 50, 1, 0, 0, 0, kCoins, 1, 0, 1},
           Case{"balance at the top", kCoins, INT32_MAX, 1, 0, 0, 0, kCoins, 1, 0, 1},
           Case{"repeating level", 0, 5, 1, kIndex, 0, 0, 5, kIndex, 0, 1},
           Case{"level shown", 0, 5, 1, 0, 0, kIndex, 5, 1, 0, kIndex},
           Case{"location shown", 0, 5, 0, 2, kIndex, 3, 5, 0, kIndex, 4},
       }) {
    SCOPED_TRACE(c.name);
    PlayerProfile::SetSoftCurrency(c.coins);
    PlayerProfile::SetActualLocationIndex(c.location);
    PlayerProfile::SetLocationLevelIndex(c.level);
    PlayerProfile::SetVisualLocationIndex(c.visualLocation);
    PlayerProfile::SetVisualLevelIndex(c.visualLevel);
    Loaded(c.reward);
    Hub::LevelStarted.OnNext();
    Hub::LevelProgressChanged.OnNext(1.0f);
    Hub::PlayerFinished.OnNext();
    EXPECT_EQ(PlayerProfile::SoftCurrency(), c.wantCoins);
    EXPECT_EQ(PlayerProfile::LocationLevelIndex(), c.wantLevel);
    EXPECT_EQ(PlayerProfile::VisualLocationIndex(), c.wantVisualLocation);
    EXPECT_EQ(PlayerProfile::VisualLevelIndex(), c.wantVisualLevel);
  }
}

}  // namespace
