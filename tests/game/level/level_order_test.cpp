/*
 * Checks the rules that turn a saved position into a level and a completed level into the next
 * position. Choose brings any saved pair into the range of the lists and gives the level, or a
 * null level with a problem text; AfterCompletion moves one step on and tells whether a new
 * location begins. Both work on the order asset and a position passed in, so no world or profile
 * is needed here.
 */
#include "game/level/spawning/level_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_database.h"
#include "game/level/content_types.h"

namespace {

using Levels::LevelOrder;
using Levels::LevelPosition;

class LevelOrderTest : public ::testing::Test {
 protected:
  // The content types are registered before the first Load, which has to know them to build the
  // assets.
  LevelOrderTest() { Levels::RegisterContentTypes(); }
  // The result belongs to the fixture's asset database, so the reference is good for the length of
  // one test.
  const Data::Levels::LocationOrderConfig& Order(const char* path) {
    engine::assets::LoadReport report;
    const auto* order = assets.Load<Data::Levels::LocationOrderConfig>(path, report);
    EXPECT_NE(order, nullptr) << report.ToString();
    return *order;
  }
  const Data::Levels::LocationOrderConfig& TwoLocations() {
    return Order("config/levels/location_order.json");
  }

  engine::assets::AssetDatabase assets{LEVEL_CONTENT_DIR, "data/"};
};

TEST_F(LevelOrderTest, ASavedPositionIsBroughtIntoRange) {
  struct Case {
    LevelPosition saved, chosen;
    const char* level;
  };
  // Locations are clamped and levels wrap: 7 % 3 = 1 and 300 % 3 = 0. Negative values become 0
  // rather than wrapping, since -5 % 3 is -2 in C++ and would not be a valid index.
  for (const Case& c : {
           Case{{0, 0}, {0, 0}, "first"},
           Case{{0, 7}, {0, 1}, "street"},          // wraps into the three levels
           Case{{9, 1}, {1, 1}, "yard_dusk"},       // past the last location: the last
           Case{{-2, -5}, {0, 0}, "first"},         // a damaged save
           Case{{1, 300}, {1, 0}, "street_night"},  // location 1 repeats for ever
       }) {
    SCOPED_TRACE(testing::Message() << c.saved.LocationIndex << "," << c.saved.LevelIndex);
    const Levels::LevelChoice choice = LevelOrder::Choose(TwoLocations(), c.saved);
    EXPECT_EQ(choice.Position, c.chosen);
    ASSERT_NE(choice.Level, nullptr) << choice.Problem;
    EXPECT_EQ(choice.Level->AssetName(), c.level);
    EXPECT_TRUE(choice.Problem.empty());
  }
}

TEST_F(LevelOrderTest, EmptyListsGiveNoLevelAndSayWhatIsMissing) {
  const auto none = LevelOrder::Choose(Order("config/broken/no_locations.json"), {0, 0});
  EXPECT_EQ(none.Level, nullptr);
  EXPECT_EQ(none.Problem, "the location order config/broken/no_locations.json has no locations");
  // Location 3 is clamped to the last one, whose list is empty, so the problem names the
  // location's file and not the order's.
  const auto empty = LevelOrder::Choose(Order("config/broken/empty_location_first.json"), {3, 2});
  EXPECT_EQ(empty.Level, nullptr);
  EXPECT_EQ(empty.Problem, "the location config/broken/no_levels.json has no levels");

  // Completing a level there moves on without looking into the empty list.
  const auto next =
      LevelOrder::AfterCompletion(Order("config/broken/empty_location_first.json"), {0, 0});
  EXPECT_EQ(next.Next, (LevelPosition{0, 0}));
  EXPECT_TRUE(next.NewLocation);
}

TEST_F(LevelOrderTest, LocationZeroIsPlayedOnceAndLocationOneKeepsCounting) {
  std::vector<LevelPosition> road{{0, 0}};
  std::vector<bool> newLocation;
  for (int i = 0; i < 6; ++i) {
    const auto advance = LevelOrder::AfterCompletion(TwoLocations(), road.back());
    road.push_back(advance.Next);
    newLocation.push_back(advance.NewLocation);
  }
  EXPECT_EQ(road,
            (std::vector<LevelPosition>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}}));
  EXPECT_EQ(newLocation, (std::vector<bool>{false, false, true, false, false, false}));
  // The position {1, 3} is stored unwrapped; Choose wraps it when the level is picked, 3 % 3 = 0,
  // back to the location's first level.
  EXPECT_EQ(LevelOrder::Choose(TwoLocations(), road.back()).Level->AssetName(), "street_night");

  // With a single location the game goes back to its start.
  const auto single =
      LevelOrder::AfterCompletion(Order("config/broken/empty_location_first.json"), {0, 5});
  EXPECT_EQ(single.Next, (LevelPosition{0, 0}));
}

}  // namespace
