#include "game/features/features_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/features/features_fixture.h"

namespace {

using Data::Features::Feature;
using Data::Features::FeatureData;
using Features::FeaturesManager;
using Profile::PlayerProfile;
using Ids = std::vector<std::string>;

class FeaturesManagerTest : public testing_support::FeaturesFixture {
 protected:
  static Ids Owned() { return PlayerProfile::UnlockedHandIds().Items(); }
  static Ids Fresh() { return PlayerProfile::NewHandsIds().Items(); }
  static std::string Pair(const Feature& f) {
    return f.FirstHand != nullptr ? f.FirstHand->Id() + f.SecondHand->Id() : "none";
  }
};

TEST_F(FeaturesManagerTest, ANewPlayerOwnsTheDefaultHandsSelected) {
  std::vector<std::string> selected;
  auto right = Data::Hub::RightHandChanged.Subscribe(
      [&](const std::string& id) { selected.push_back("right " + id); });
  auto left = Data::Hub::LeftHandChanged.Subscribe(
      [&](const std::string& id) { selected.push_back("left " + id); });
  FeaturesManager& features = Manager();
  EXPECT_EQ(FeaturesManager::Instance(), &features);
  EXPECT_EQ(Owned(), (Ids{"Right", "Left"}));
  EXPECT_EQ(PlayerProfile::SelectedRightHandId(), "Right");
  EXPECT_EQ(PlayerProfile::SelectedLeftHandId(), "Left");
  EXPECT_EQ(selected, (std::vector<std::string>{"right Right", "left Left"}));
  EXPECT_TRUE(Fresh().empty()) << "default hands are not new";
  EXPECT_EQ(Record(), (FeatureData{0, 0}));
  EXPECT_TRUE(features.HasLockedFeatures());
  EXPECT_EQ(Pair(features.GetUnlockingFeature()), "AB");
}

TEST_F(FeaturesManagerTest, APlayerWhoOwnsHandsGetsNoDefaults) {
  Own({"C"});
  Manager();
  EXPECT_EQ(Owned(), (Ids{"C"}));
  EXPECT_FALSE(PlayerProfile::SelectedRightHandId());
}

TEST_F(FeaturesManagerTest, APairUnlocksAfterItsLevelsAndTheNextOneStarts) {
  FeaturesManager& features = Manager();
  std::vector<int> added;
  for (int level = 0; level < 3; ++level)
    added.push_back(features.AddProgressForLevel());
  EXPECT_EQ(added, (std::vector<int>{34, 34, 32}));
  EXPECT_EQ(unlocked, (Ids{"A", "B"}));
  EXPECT_EQ(Owned(), (Ids{"Right", "Left", "A", "B"}));
  EXPECT_EQ(Fresh(), (Ids{"A", "B"}));
  EXPECT_EQ(Record(), (FeatureData{1, 0}));
  EXPECT_EQ(Pair(features.GetLastUnlockedFeature()), "AB");
  EXPECT_EQ(features.AddProgressForLevel(), 100) << "a one-level pair";
  EXPECT_EQ(Record(), (FeatureData{2, 0}));
  EXPECT_EQ(Pair(features.GetLastUnlockedFeature()), "CD");
}

TEST_F(FeaturesManagerTest, EachLevelCountTakesExactlyThatManyWonLevels) {
  const struct {
    int levels;
    int share;
  } cases[] = {{1, 100}, {2, 50}, {3, 34}, {4, 25}, {5, 20}, {6, 17}, {7, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.levels);
    EXPECT_EQ(FeaturesManager::GetProgressForLevel(Feature{nullptr, nullptr, c.levels}), c.share);
    int progress = 0;
    int wins = 0;
    while (progress < 100) {
      progress += std::min(c.share, 100 - progress);
      ++wins;
    }
    EXPECT_EQ(wins, c.levels);
  }
  EXPECT_EQ(FeaturesManager::GetProgressForLevel(Feature{nullptr, nullptr, 0}), 100)
      << "a pair authored with no levels counts as one";
}

TEST_F(FeaturesManagerTest, AdditionsAreAtLeastOnePercentAndAtMostWhatIsLeft) {
  FeaturesManager& features = Manager();
  EXPECT_EQ(features.AddProgress(0), 1);
  EXPECT_EQ(features.AddProgress(-5), 1);
  EXPECT_EQ(features.AddProgress(66), 66);
  EXPECT_EQ(Record(), (FeatureData{0, 68}));
  EXPECT_EQ(features.LevelsToNextFeature(), 1);
  EXPECT_EQ(features.LevelsToPrevFeature(), 3);
  EXPECT_EQ(features.CompleteProgress(), 32);
  EXPECT_EQ(unlocked, (Ids{"A", "B"}));
  EXPECT_EQ(features.LevelsToNextFeature(), 1);
  EXPECT_EQ(features.LevelsToPrevFeature(), 1);
}

TEST_F(FeaturesManagerTest, OnceEveryPairIsUnlockedNothingMoves) {
  FeaturesManager& features = Manager();
  for (int i = 0; i < 3; ++i)
    features.CompleteProgress();
  EXPECT_EQ(Record(), (FeatureData{2, 100}));
  EXPECT_FALSE(features.HasLockedFeatures());
  EXPECT_EQ(Pair(features.GetLastUnlockedFeature()), "EF");
  unlocked.clear();
  EXPECT_EQ(features.AddProgress(10), 0);
  EXPECT_EQ(features.AddProgressForLevel(), 0);
  EXPECT_EQ(Record(), (FeatureData{2, 100})) << "never 101";
  EXPECT_TRUE(unlocked.empty());
}

TEST_F(FeaturesManagerTest, PairsOwnedByCraftingAreSkipped) {
  Own({"Right", "C", "D"});
  FeaturesManager& features = Manager();
  EXPECT_EQ(features.AddProgress(50), 50);
  Own({"A"});  // crafted meanwhile
  EXPECT_EQ(features.CompleteProgress(), 50);
  EXPECT_EQ(unlocked, (Ids{"A", "B"})) << "both announced";
  EXPECT_EQ(Fresh(), (Ids{"B"})) << "only the hand that is new to the player";
  EXPECT_EQ(Record(), (FeatureData{2, 0})) << "the crafted pair is passed over";
}

TEST_F(FeaturesManagerTest, TheStartUpMovesTheRecordToTheFirstLockedPair) {
  const struct {
    const char* what;
    Ids owned;
    FeatureData stored;
    FeatureData expected;
  } cases[] = {
      {"the stored pair is still locked: its progress stays", {"Right"}, {0, 40}, {0, 40}},
      {"the stored pair was crafted", {"A", "B"}, {0, 40}, {1, 0}},
      {"an earlier pair is locked again", {"C", "D"}, {2, 10}, {0, 0}},
      {"every pair was crafted, the current and later ones too",
       {"A", "B", "C", "D", "E", "F"},
       {1, 30},
       {2, 100}},
      {"a damaged index", {"Right"}, {17, 5}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerProfile::UnlockedHandIds().Clear();
    for (const std::string& id : c.owned)
      PlayerProfile::UnlockedHandIds().Add(id);
    PlayerProfile::SetUnlockingFeatureData(c.stored);
    engine::GameObject& object = Manager().GetGameObject();
    EXPECT_EQ(Record(), c.expected);
    engine::Destroy(object);
    Frames(1);
  }
}

TEST_F(FeaturesManagerTest, AStoredProgressOutOfRangeStartsTheLockedPairAgain) {
  Own({"Right"});
  PlayerProfile::SetUnlockingFeatureData(FeatureData{1, 100});
  engine::ScopedLogCapture log;
  Manager();
  EXPECT_EQ(Record(), (FeatureData{0, 0})) << "pair 0 is the first locked one";
  PlayerProfile::SetUnlockingFeatureData(FeatureData{0, 140});
  Frames(1);
  engine::Destroy(FeaturesManager::Instance()->GetGameObject());
  Frames(1);
  Manager();
  EXPECT_EQ(Record(), (FeatureData{0, 0}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "out of range"), 1);
}

TEST_F(FeaturesManagerTest, ASecondManagerRemovesItself) {
  FeaturesManager& first = Manager();
  Manager();
  Frames(1);
  EXPECT_EQ(FeaturesManager::Instance(), &first);
  EXPECT_EQ(world.MainScene().RootObjects().size(), 1u);
}

}  // namespace
