/*
 * Plays the course of a level by firing hub signals by hand and checks the single line LevelReport
 * writes when the level ends. Loading names the level, LevelStarted opens the time and kill
 * counts, and LevelComplete or LevelFailed writes the line. Time passes only through the fixture's
 * world steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spellpath/autoplay/level_report.h"
#include "engine/assets/asset_database.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/level/content_types.h"
#include "game/level/data/level_data.h"
#include "game/progression/player_profile.h"
#include "tests/game/progression/fresh_profile.h"

namespace {

using Data::Hub;

class LevelReportTest : public ::testing::Test {
 protected:
  LevelReportTest() { Levels::RegisterContentTypes(); }

  const Data::Levels::LevelData* Street() {
    engine::assets::LoadReport loading;
    const auto* level = assets.Load<Data::Levels::LevelData>("config/levels/street.json", loading);
    EXPECT_NE(level, nullptr) << loading.ToString();
    return level;
  }
  // The index counts from 0 while the report counts from 1, so index 2 is printed as "level 3".
  void Load(const Data::Levels::LevelData* level, int visualLevelIndex) {
    Hub::LevelGenerationStarted.OnNext(level);
    Data::Levels::LevelMetaData meta;
    meta.VisualLevelIndex = visualLevelIndex;
    Hub::LevelGenerationCompleted.OnNext(meta);
  }
  // The argument is a number of frames of 1/60 second, not of seconds: 90 frames make 1.50 s.
  void Seconds(int frames) {
    for (int i = 0; i < frames; ++i)
      world.Step(1.0f / 60.0f);
  }

  testing_support::FreshProfile profile;
  engine::assets::AssetDatabase assets{AUTOPLAY_CONTENT_DIR, "data/"};
  engine::World world;
  std::vector<std::string> lines;
  Autoplay::LevelReport report{[this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(LevelReportTest, OneLineForEachLevelThatEnds) {
  Load(Street(), 2);
  Hub::EnemyDied.OnNext(nullptr);  // before the start: not this level's
  Seconds(30);
  Hub::LevelStarted.OnNext();
  Seconds(90);
  Hub::EnemyDied.OnNext(nullptr);
  Hub::EnemyDied.OnNext(nullptr);
  // The report shows the coins held when the level ends, not those earned in it, so the second
  // line says 160 too.
  Profile::PlayerProfile::SetSoftCurrency(160);
  Hub::LevelComplete.OnNext();
  EXPECT_EQ(report.LevelsEnded(), 1);

  Load(Street(), 3);
  Hub::LevelStarted.OnNext();
  // 61 / 60 = 1.0167, printed as 1.02; the first level's time and kills are not carried over.
  Seconds(61);
  Hub::LevelFailed.OnNext();
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "level 3 Street completed time=1.50 kills=2 coins=160",
                       "level 4 Street failed time=1.02 kills=0 coins=160",
                   }));
  EXPECT_EQ(report.LevelsEnded(), 2);
}

TEST_F(LevelReportTest, ALevelWithoutDataOrStartStillGetsItsLine) {
  Load(nullptr, 0);
  Hub::LevelFailed.OnNext();
  EXPECT_EQ(lines, std::vector<std::string>{"level 1 (none) failed time=0.00 kills=0 coins=0"});
}

}  // namespace
