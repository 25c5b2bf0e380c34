#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "game/core/hub/hub.h"
#include "game/level/spawning/level_spawner.h"
#include "game/progression/player_profile.h"
#include "tests/game/level/level_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;
using Strings = std::vector<std::string>;

class LevelSpawnerTest : public testing_support::LevelFixture {
 protected:
  // The journal keeps just the level's name, so the full data is collected here, one entry per
  // finished level.
  LevelSpawnerTest() {
    listening.Add(Hub::LevelGenerationCompleted.Subscribe(
        [this](const Data::Levels::LevelMetaData& m) { meta.push_back(m); }));
  }
  // The main scene's spawner, started: the first level loads at once.
  Levels::LevelSpawner& StartSpawner(const std::string& order = "location_order") {
    // The order's name picks the template, and so the content that the spawner reads. The frame
    // after it lets the spawner start.
    auto& spawner =
        *Spawn("templates/spawner_" + order + ".json").GetComponent<Levels::LevelSpawner>();
    Frames(1);
    return spawner;
  }
  std::string Sky() const {
    const auto* sky = engine::render::RenderSettings::Skybox();
    return sky != nullptr ? sky->AssetName() : "(none)";
  }

  std::vector<Data::Levels::LevelMetaData> meta;
};

TEST_F(LevelSpawnerTest, AFreshProfileLoadsTheFirstLevelAtOnceAndNamesItWithOnes) {
  ASSERT_TRUE(scenes->LoadMainScene("Other")) << "the main scene's own load is not a level";
  StartSpawner();
  EXPECT_EQ(SceneCount("First"), 1);
  EXPECT_EQ(hub, (Strings{"LevelGenerationStarted First", "LevelGenerationCompleted Level_1"}));
  ASSERT_EQ(meta.size(), 1u);
  // Indices count from 0 and names from 1, so index 0 is shown as Location_1 and Level_1.
  EXPECT_EQ(meta[0], (Data::Levels::LevelMetaData{0, "Location_1", 0, 0, "Level_1", 50}));
  EXPECT_EQ(Sky(), "sky_day");

  // Another scene loading is not the level.
  ASSERT_NE(scenes->LoadScene("Other"), nullptr);
  (void)scenes->LoadSceneAsync("Street");
  Frames(3);
  EXPECT_EQ(meta.size(), 1u);
}

TEST_F(LevelSpawnerTest, ASavedPositionOutOfRangeIsBroughtIntoTheListsAndStored) {
  struct Case {
    int location, level;
    const char* scene;
    int storedLocation, storedLevel, reward;
  };
  StartSpawner();
  // Location 0 plays first, street, yard; location 1 street (night), yard (dusk), plant.
  for (const Case& c : {Case{0, 7, "Street", 0, 1, 60}, Case{9, 0, "Street", 1, 0, 80},
                        Case{1, 4, "Yard", 1, 1, 90}, Case{1, 2, "Plant", 1, 2, 100}}) {
    SCOPED_TRACE(std::to_string(c.location) + "," + std::to_string(c.level));
    PlayerProfile::SetActualLocationIndex(c.location);
    PlayerProfile::SetLocationLevelIndex(c.level);
    meta.clear();
    Hub::LoadLevel.OnNext();
    Frames(3);
    EXPECT_EQ(SceneCount(c.scene), 1);
    EXPECT_EQ(PlayerProfile::ActualLocationIndex(), c.storedLocation);
    EXPECT_EQ(PlayerProfile::LocationLevelIndex(), c.storedLevel);
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_EQ(meta[0].LocationIndex, c.storedLocation);
    EXPECT_EQ(meta[0].LocationLevelIndex, c.storedLevel);
    EXPECT_EQ(meta[0].Reward, c.reward);
  }

  // A saved level number at the top of its range names the level without wrapping.
  PlayerProfile::SetVisualLevelIndex(INT32_MAX);
  PlayerProfile::SetVisualLocationIndex(INT32_MAX);
  meta.clear();
  Hub::LoadLevel.OnNext();
  Frames(3);
  ASSERT_EQ(meta.size(), 1u);
  EXPECT_EQ(meta[0].Name, "Level_2147483647");
  EXPECT_EQ(meta[0].LocationName, "Location_2147483647");
}

TEST_F(LevelSpawnerTest, TheLobbyTransitionUnloadsTheLevelAndLoadsTheSameSceneAgain) {
  StartSpawner();
  engine::Ref<engine::Scene> first(*scenes->GetSceneByName("First"));
  hub.clear();
  // A failed level: the saved position has not moved, so the same scene comes back.
  Hub::RequestLobbyTransition.OnNext();
  // All four signals are raised before a single frame runs, with Cleanup ahead of the new
  // generation; the completion has to wait for the load.
  EXPECT_EQ(hub, (Strings{"RequestLobbyTransition", "LoadLevel", "Cleanup",
                          "LevelGenerationStarted First"}));
  Frames(4);
  EXPECT_FALSE(first) << "the old instance went";
  EXPECT_EQ(SceneCount("First"), 1);
  EXPECT_EQ(hub.back(), "LevelGenerationCompleted Level_1");
  // One entry from the spawner's start and one from the reload.
  EXPECT_EQ(meta.size(), 2u);

  // Asked for twice before the load is done: still one instance, announced once.
  hub.clear();
  Hub::LoadLevel.OnNext();
  Frames(1);
  // Comes one frame after the first request, while that load is still under way. Just one more
  // completion may follow, which takes the count from 2 to 3.
  Hub::LoadLevel.OnNext();
  Frames(6);
  EXPECT_EQ(SceneCount("First"), 1);
  EXPECT_EQ(Strings(hub.end() - 1, hub.end()), Strings{"LevelGenerationCompleted Level_1"});
  EXPECT_EQ(meta.size(), 3u);
}

TEST_F(LevelSpawnerTest, ContentWithoutLevelsIsReportedAndTheGameCarriesOn) {
  for (const char* order : {"no_locations", "empty_location"}) {
    SCOPED_TRACE(order);
    engine::ScopedLogCapture log;
    // Cleared before the spawner starts, so a generation signal raised by the start would show up
    // in the comparison below.
    hub.clear();
    auto& spawner = StartSpawner(order);
    Hub::LoadLevel.OnNext();
    Frames(3);
    EXPECT_EQ(spawner.CurrentLevelData(), nullptr);
    EXPECT_EQ(hub, (Strings{"LoadLevel"}));
    // One error from the load at the start and one from LoadLevel.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Content error: "), 2) << order;
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  std::string(order) == "no_locations" ? "has no locations" : "has no levels"),
        2);
    // Removed before the next round; a spawner left behind would answer LoadLevel as well and
    // spoil the error count.
    engine::Destroy(spawner.GetGameObject());
    Frames(1);
  }
}

}  // namespace
