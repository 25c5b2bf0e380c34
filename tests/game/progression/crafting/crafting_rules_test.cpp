#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "game/hands/content_types.h"
#include "game/progression/crafting/content_types.h"
#include "game/progression/crafting/hands_craft_config.h"
#include "game/progression/player_profile.h"
#include "tests/game/progression/fresh_profile.h"

namespace {

using Crafting::HandsCraftConfig;
using Profile::PlayerProfile;

// The test recipes, in order: A+B -> C, D+D -> E, B+A -> F (a second recipe for the first pair),
// Right+C -> Left (a result the new player owns).
class CraftingRulesTest : public ::testing::Test {
 protected:
  CraftingRulesTest() {
    Hands::RegisterContentTypes();
    Crafting::RegisterContentTypes();
  }

  const HandsCraftConfig& Load(const char* path) {
    engine::assets::LoadReport report;
    const auto* config = assets.Load<HandsCraftConfig>(path, report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    return *config;
  }

  testing_support::FreshProfile profile;
  engine::assets::AssetDatabase assets{FEATURES_CONTENT_DIR, "data/"};
};

TEST_F(CraftingRulesTest, QueriesFollowTheRecipeOrderAndIgnoreInputOrder) {
  const HandsCraftConfig& config = Load("config/recipes.json");
  struct Case {
    const char* first;
    const char* second;
    std::vector<const char*> owned;
    bool has;
    bool locked;
    const char* result;  // null when no recipe takes the pair
  };
  const Case cases[] = {
      {"A", "B", {}, true, true, "C"},
      {"B", "A", {}, true, true, "C"},
      // The earlier recipe's result is owned: the later one for the same pair is still locked.
      {"A", "B", {"C"}, true, true, "C"},
      {"A", "B", {"C", "F"}, true, false, "C"},
      {"D", "D", {}, true, true, "E"},
      {"D", "E", {}, false, false, nullptr},
      {"A", "A", {}, false, false, nullptr},
      {"C", "Right", {"Left"}, true, false, "Left"},
      {"A", "Z", {}, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "+" + c.second);
    PlayerProfile::UnlockedHandIds().Clear();
    for (const char* id : c.owned)
      PlayerProfile::UnlockedHandIds().Add(id);
    EXPECT_EQ(config.HasCombination(c.first, c.second), c.has);
    EXPECT_EQ(config.HasLockedCombination(c.first, c.second), c.locked);
    if (c.result != nullptr) {
      EXPECT_EQ(config.GetResultOf(c.first, c.second).Id(), c.result);
    } else {
      try {
        config.GetResultOf(c.first, c.second);
        ADD_FAILURE() << "no error for a pair without a recipe";
      } catch (const Crafting::NoCraftRecipeError& error) {
        EXPECT_STREQ(error.what(), "No craft recipe was found!");
      }
    }
  }
}

TEST_F(CraftingRulesTest, LockedCombinationAvailableNeedsBothInputsOwnedAndTheResultNot) {
  const HandsCraftConfig& recipes = Load("config/recipes.json");
  const HandsCraftConfig& ofDefaults = Load("config/recipes_defaults.json");
  struct Case {
    std::vector<const char*> owned;
    bool available;
    bool availableFromDefaults;
  };
  const Case cases[] = {
      // A new player owns the two default hands.
      {{"Right", "Left"}, false, true},
      {{"Right", "Left", "A"}, false, false},
      {{"A"}, false, false},
      {{"A", "B"}, true, false},
      {{"A", "B", "C"}, true, false},  // B+A -> F is still to make
      {{"A", "B", "C", "F"}, false, false},
      {{"D"}, true, false},
  };
  for (const Case& c : cases) {
    PlayerProfile::UnlockedHandIds().Clear();
    std::string owned;
    for (const char* id : c.owned) {
      PlayerProfile::UnlockedHandIds().Add(id);
      owned += std::string(id) + " ";
    }
    SCOPED_TRACE("owned: " + owned);
    EXPECT_EQ(recipes.LockedCombinationAvailable(), c.available);
    EXPECT_EQ(ofDefaults.LockedCombinationAvailable(), c.availableFromDefaults);
  }
}

}  // namespace
