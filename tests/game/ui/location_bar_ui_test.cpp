#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "game/core/tweening/content_types.h"
#include "game/enemies/content_types.h"
#include "game/features/content_types.h"
#include "game/features/features_manager.h"
#include "game/hands/content_types.h"
#include "game/level/content_types.h"
#include "game/progression/player_profile.h"
#include "game/ui/widgets/location_bar_ui.h"
#include "tests/game/ui/widgets_fixture.h"

namespace {

using Profile::PlayerProfile;

// The features test data's pairs, (A, B) in 3 levels first, and a location order of a 5-level
// location and a 3-level one; the bar has cells 50 wide side by side.
class LocationBarTest : public testing_support::WidgetsFixture {
 protected:
  LocationBarTest() {
    Enemies::RegisterContentTypes();
    Hands::RegisterContentTypes();
    Tweening::RegisterContentTypes();
    Features::RegisterContentTypes();
    Levels::RegisterContentTypes();
    engine::assets::LoadReport report;
    const auto* manager =
        features.Load<engine::assets::Template>("templates/features_manager.json", report);
    order = locations.Load<Data::Levels::LocationOrderConfig>("config/order.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    engine::assets::Instantiate(*manager);
  }

  UI::LocationBarUI& Bar(int cells) {
    engine::GameObject& object = Object("Bar", nullptr, false);
    auto& bar = object.AddComponent<UI::LocationBarUI>();
    engine::GameObject& row = Object("Cells", &object, true, {0, 0}, {300, 50});
    bar._cellsParent = row.GetComponent<engine::ui::RectTransform>();
    for (int i = 0; i < cells; ++i) {
      bar._cells.emplace_back(
          Object("Cell", &row, true, {50.0f * static_cast<float>(i), 0}, {50, 50})
              .AddComponent<engine::ui::Image>());
    }
    bar._handIcon = &Object("Hand", &object, true, {0, 80}).AddComponent<engine::ui::Image>();
    bar._checkmark = &Object("Check", &object, true, {0, 80}).AddComponent<engine::ui::Image>();
    bar._locationOrder = order;
    return bar;
  }
  // Where `marker` stands: the cell under it, or -1 when hidden (or between cells).
  static int CellOf(const UI::LocationBarUI& bar, const engine::ui::Image& marker) {
    if (!marker.GetGameObject().ActiveSelf()) return -1;
    for (std::size_t i = 0; i < bar._cells.size(); ++i) {
      if (bar._cells[i]->Rect()->Position().x == marker.Rect()->Position().x)
        return static_cast<int>(i);
    }
    return -2;
  }
  static void Progress(int levelIndex, int pair, int progress) {
    PlayerProfile::SetLocationLevelIndex(levelIndex);
    PlayerProfile::SetUnlockingFeatureData({pair, progress});
  }

  engine::assets::AssetDatabase features{FEATURES_CONTENT_DIR, "data/"};
  engine::assets::AssetDatabase locations{UI_CONTENT_DIR, "data/"};
  const Data::Levels::LocationOrderConfig* order = nullptr;
};

TEST_F(LocationBarTest, AFiveLevelLocationShowsFiveCellsColouredByTheLevelToPlay) {
  Progress(2, 0, 0);
  UI::LocationBarUI& bar = Bar(6);
  bar.GetGameObject().SetActive(true);
  std::vector<bool> shown;
  std::vector<engine::Color> colours;
  for (const auto& cell : bar._cells) {
    shown.push_back(cell->GetGameObject().ActiveSelf());
    colours.push_back(cell->GetColor());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, true, false}));
  colours.pop_back();
  EXPECT_EQ(colours,
            (std::vector<engine::Color>{bar._completeColor, bar._completeColor, bar._currentColor,
                                        bar._nextColor, bar._nextColor}));
  EXPECT_EQ(bar._cellsParent->SizeDelta().x, 250.0f);

  PlayerProfile::SetActualLocationIndex(1);
  Data::Hub::LevelGenerationStarted.OnNext(nullptr);
  EXPECT_FALSE(bar._cells[3]->GetGameObject().ActiveSelf()) << "the second location has 3";
  EXPECT_EQ(bar._cellsParent->SizeDelta().x, 150.0f);
}

TEST_F(LocationBarTest, TheMarkersStandOverTheirCellsOrHideWhenTheCellIsPastTheLocation) {
  const struct {
    int levelIndex, pair, progress;
    int hand, checkmark;  // cells, -1 hidden
  } cases[] = {
      {3, 0, 34, 4, -1},  // (A, B) needs 2 more levels: the last cell; no pair unlocked yet
      {3, 0, 0, -1, -1},  // needs 3 more: past the location
      {2, 1, 0, 2, 1},    // (C, D) in one level; (A, B) was unlocked a level ago
      {0, 1, 0, 0, -1},   // unlocked in the location before
  };
  UI::LocationBarUI& bar = Bar(5);
  bar.GetGameObject().SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.levelIndex << " pair " << c.pair);
    Progress(c.levelIndex, c.pair, c.progress);
    bar.ReviseState();
    Frames(3);
    EXPECT_EQ(CellOf(bar, *bar._handIcon), c.hand);
    EXPECT_EQ(CellOf(bar, *bar._checkmark), c.checkmark);
  }
}

TEST_F(LocationBarTest, AMarkerPastTheCellsIsHiddenAndReportedOnce) {
  Progress(3, 0, 34);
  UI::LocationBarUI& bar = Bar(3);
  engine::ScopedLogCapture log;
  bar.GetGameObject().SetActive(true);
  Frames(3);
  bar.ReviseState();
  Frames(3);
  EXPECT_EQ(CellOf(bar, *bar._handIcon), -1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no cell 4 for its hand icon"), 1);
  EXPECT_EQ(UI::LocationBarUI::CellsNeeded(*order), 5);
}

}  // namespace
