#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/content_types.h"
#include "game/core/hub/hub.h"
#include "game/level/player/stats_tracker.h"
#include "game/progression/player_profile.h"
#include "game/ui/leaderboard/content_rules.h"
#include "game/ui/leaderboard/content_types.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "tests/game/ui/widgets_fixture.h"

namespace {

using Profile::PlayerProfile;
using UI::LeaderboardItem;
using UI::LeaderboardUI;

// The game's own row template, configuration and names, on a board whose rows stack up from a
// point near its bottom.
class LeaderboardTest : public testing_support::WidgetsFixture {
 protected:
  LeaderboardTest() {
    engine::ui::RegisterContentTypes();
    UI::Leaderboard::RegisterContentTypes();
    engine::assets::LoadReport report;
    row = assets.Load<engine::assets::Template>("templates/ui/leaderboard_row.json", report);
    config =
        assets.Load<UI::LeaderboardConfig>("config/leaderboard/leaderboard_config.json", report);
    names = assets.Load<UI::PlayersNames>("config/leaderboard/players_names.json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    Object("Stats").AddComponent<Player::StatsTracker>();
    engine::GameObject& object = Object("Board", nullptr, false, {0, 0}, {460, 185});
    board = &object.AddComponent<LeaderboardUI>();
    board->_config = config;
    board->_playersNames = names;
    board->_itemTemplate = row;
    board->_itemsParent = Object("Rows", &object).GetComponent<engine::ui::RectTransform>();
    board->_bottomPoint = Object("Bottom", &object, true, {0, -75}, {10, 10})
                              .GetComponent<engine::ui::RectTransform>();
    object.SetActive(true);
  }

  // The player comes back from a level with `now` kills, `before` of them from earlier levels.
  void Show(int storedPlace, int before, int now) {
    PlayerProfile::SetPlaceInLeaderboard(storedPlace);
    PlayerProfile::SetKillings(before);
    Data::Hub::LevelStarted.OnNext({});
    PlayerProfile::SetKillings(now);
    board->ShowScores();
  }
  LeaderboardItem& RowAt(int index) const {
    return *board->Items()[static_cast<std::size_t>(index)];
  }
  LeaderboardItem& PlayerRow() const { return RowAt(board->PlayerItemId()); }
  float Y(int index) const { return RowAt(index).Rect()->AnchoredPosition().y; }
  float Step() const { return RowAt(0).Rect()->Size().y + board->_spacing; }
  float PlayerScale() const { return PlayerRow().GetGameObject().GetTransform().LocalScale().x; }
  // Runs the climb to its end (its default timing is under 3.2 seconds).
  void Settle() { Frames(240); }

  engine::assets::AssetDatabase assets{SPELLPATH_ASSETS_DIR};
  const engine::assets::Template* row = nullptr;
  const UI::LeaderboardConfig* config = nullptr;
  const UI::PlayersNames* names = nullptr;
  LeaderboardUI* board = nullptr;
};

struct ShowingCase {
  const char* name;
  int storedPlace;
  int killsBefore;
  int killsNow;
  bool emptyNames;
  int minStart, maxStart;  // the place the showing starts from
  int minBoost, maxBoost;
};

TEST_F(LeaderboardTest, EachShowingClimbsWithinItsBoundsAndMakesUpAConsistentBoard) {
  const ShowingCase cases[] = {
      {"new player, 4 kills", 0, 10, 14, false, 1500, 1500, 3, 4},
      {"new player, many kills", 0, 0, 80, false, 1500, 1500, 3, 9},
      {"no kills", 700, 30, 30, false, 700, 700, 0, 0},
      {"place 5", 5, 0, 40, false, 5, 5, 3, 4},
      {"place 1 goes back", 1, 5, 6, false, 26, 99, 1, 1},
      {"empty names", 300, 0, 12, true, 300, 300, 3, 9},
      {"few kills below", 900, 2, 5, false, 900, 900, 3, 3},
  };
  UI::PlayersNames empty;
  for (const ShowingCase& c : cases) {
    board->_playersNames = c.emptyNames ? &empty : names;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
      engine::Random::InitState(seed);
      Show(c.storedPlace, c.killsBefore, c.killsNow);
      const int start = board->StartPlace();
      const int boost = board->CurrentPlayerBoost();
      EXPECT_GE(start, c.minStart);
      EXPECT_LE(start, c.maxStart);
      EXPECT_GE(boost, c.minBoost);
      EXPECT_LE(boost, c.maxBoost);
      EXPECT_EQ(board->FinalPlace(), start - boost);
      EXPECT_EQ(PlayerProfile::PlaceInLeaderboard(), start - boost) << "stored before the climb";
      EXPECT_EQ(board->IsAnimating(), c.killsNow != c.killsBefore);

      const int player = board->PlayerItemId();
      ASSERT_EQ(player, 22);
      EXPECT_EQ(PlayerRow().Place(), start);
      EXPECT_EQ(PlayerRow().Nickname(), "Player");
      EXPECT_EQ(PlayerRow().Score(), c.killsBefore);
      EXPECT_EQ(RowAt(player + 1).Place(), start) << "the first row below shows the player's place";
      for (int i = 0; i < 25; ++i) {
        if (i != player && i != player + 1) {
          EXPECT_EQ(RowAt(i).Place(), start + i - player - (i > player ? 1 : 0)) << "row " << i;
        }
        EXPECT_EQ(RowAt(i).GetGameObject().ActiveSelf(), RowAt(i).Place() > 0) << "row " << i;
        if (i != player && c.emptyNames) {
          EXPECT_EQ(RowAt(i).Nickname(), "Player");
        }
        if (i > player) {
          EXPECT_GE(RowAt(i).Score(), 0);
          EXPECT_LE(RowAt(i).Score(), std::max(RowAt(i - 1).Score(), 0));
          EXPECT_LT(RowAt(i).Score(), c.killsBefore + (c.killsBefore == 0 ? 1 : 0));
        } else if (i >= player - boost && i < player) {
          EXPECT_GT(RowAt(i).Score(), c.killsBefore) << "overtaken row " << i;
          EXPECT_LE(RowAt(i).Score(), c.killsNow) << "overtaken row " << i;
        } else if (i < player) {
          EXPECT_GT(RowAt(i).Score(), std::max(c.killsNow, RowAt(i + 1).Score())) << "row " << i;
        }
      }
      board->CompleteAnimation();
    }
  }
}

TEST_F(LeaderboardTest, TheClimbGrowsThePlayersRowCountsItUpAndSlidesTheListPastIt) {
  engine::Random::InitState(7);
  Show(1500, 100, 120);
  const int player = board->PlayerItemId();
  const int boost = board->CurrentPlayerBoost();
  ASSERT_GE(boost, 3);
  const float step = Step();
  const float playerY = Y(player);
  const float aboveY = Y(player - 1);
  const float belowY = Y(player + 1);
  EXPECT_FLOAT_EQ(aboveY - playerY, step);

  Frames(51);  // 0.85 s: growing, nothing else has moved
  EXPECT_GT(PlayerScale(), 1.0f);
  EXPECT_LT(PlayerScale(), 1.25f);
  EXPECT_FLOAT_EQ(Y(player - 1), aboveY);
  EXPECT_EQ(PlayerRow().Place(), 1500);

  Frames(60);  // 1.85 s: halfway through the scroll and the count
  EXPECT_FLOAT_EQ(PlayerScale(), 1.25f);
  EXPECT_LT(PlayerRow().Place(), 1500);
  EXPECT_GT(PlayerRow().Place(), 1500 - boost);
  EXPECT_GT(PlayerRow().Score(), 100);
  EXPECT_LT(PlayerRow().Score(), 120);
  EXPECT_LT(Y(player - 1), aboveY);
  EXPECT_GT(Y(player - 1), aboveY - static_cast<float>(boost) * step);
  EXPECT_FLOAT_EQ(Y(player), playerY) << "the player's row stays where it is";

  Frames(39);  // 2.5 s: the pause after the scroll, the overtaken rows settled
  EXPECT_EQ(PlayerRow().Place(), 1500 - boost);
  EXPECT_EQ(PlayerRow().Score(), 120);
  EXPECT_EQ(RowAt(player - boost).Place(), 1500 - boost) << "not yet renumbered";

  Settle();
  EXPECT_FALSE(board->IsAnimating());
  EXPECT_FLOAT_EQ(PlayerScale(), 1.0f);
  EXPECT_FLOAT_EQ(Y(player), playerY);
  EXPECT_NEAR(Y(player - boost), playerY - step, 1e-3) << "the last overtaken row just below";
  EXPECT_EQ(RowAt(player - boost).Place(), 1500 - boost + 1);
  EXPECT_NEAR(Y(player - boost - 1), playerY + step, 1e-3) << "the next rival just above";
  EXPECT_EQ(RowAt(player - boost - 1).Place(), 1500 - boost - 1);
  EXPECT_NEAR(Y(player + 1), belowY - static_cast<float>(boost + 1) * step, 1e-3);
}

TEST_F(LeaderboardTest, CompletingOrDisablingJumpsTheClimbToItsEnd) {
  for (const bool disable : {false, true}) {
    SCOPED_TRACE(disable ? "disabled" : "completed");
    engine::Random::InitState(3);
    board->GetGameObject().SetActive(true);
    Show(800, 0, 30);
    const int player = board->PlayerItemId();
    const int boost = board->CurrentPlayerBoost();
    const float playerY = Y(player);
    Frames(90);  // inside the scroll
    ASSERT_TRUE(board->IsAnimating());
    if (disable) {
      board->GetGameObject().SetActive(false);
    } else {
      board->CompleteAnimation();
    }
    EXPECT_FALSE(board->IsAnimating());
    EXPECT_EQ(PlayerRow().Place(), 800 - boost);
    EXPECT_EQ(PlayerRow().Score(), 30);
    EXPECT_FLOAT_EQ(PlayerScale(), 1.0f);
    EXPECT_NEAR(Y(player - boost), playerY - Step(), 1e-3);
    EXPECT_EQ(RowAt(player - boost).Place(), 800 - boost + 1);
    Frames(5);
    EXPECT_EQ(PlayerRow().Place(), 800 - boost) << "no count left running";
  }
}

TEST_F(LeaderboardTest, ZeroDurationsJumpToTheEndAndAreLoggedOnce) {
  board->_scaleDuration = 0.0f;
  board->_firstScrollDuration = 0.0f;
  engine::ScopedLogCapture log;
  for (int showing = 0; showing < 2; ++showing) {
    Show(600, 0, 20);
    Settle();
    EXPECT_FALSE(board->IsAnimating());
    EXPECT_EQ(PlayerRow().Place(), board->FinalPlace());
    EXPECT_EQ(PlayerRow().Score(), 20);
    EXPECT_FLOAT_EQ(PlayerScale(), 1.0f);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "LeaderboardUI::"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "LeaderboardItem::"), 1);
}

TEST_F(LeaderboardTest, TheValidatorRejectsBoundsAndDurationsTheBoardCannotPlay) {
  UI::LeaderboardConfig reversed;
  reversed._minPlayerBoost = 8;
  reversed._maxPlayerBoost = 4;
  struct Case {
    const char* field;
    void (*spoil)(LeaderboardUI&, const UI::LeaderboardConfig&);
  };
  const Case cases[] = {
      {"_scaleDuration",
       [](LeaderboardUI& b, const UI::LeaderboardConfig&) { b._scaleDuration = 0; }},
      {"_firstScrollDuration",
       [](LeaderboardUI& b, const UI::LeaderboardConfig&) { b._firstScrollDuration = -1; }},
      {"_secondScrollDuration",
       [](LeaderboardUI& b, const UI::LeaderboardConfig&) { b._secondScrollDuration = 0; }},
      {"_itemsBellowPlayer",
       [](LeaderboardUI& b, const UI::LeaderboardConfig&) { b._itemsBellowPlayer = 25; }},
      {"_itemsBellowPlayer",
       [](LeaderboardUI& b, const UI::LeaderboardConfig&) { b._itemsBellowPlayer = -1; }},
      {"_config", [](LeaderboardUI& b, const UI::LeaderboardConfig& r) { b._config = &r; }},
  };
  std::vector<engine::GameObject*> objects{&board->GetGameObject()};
  engine::assets::LoadReport clean;
  UI::Leaderboard::CheckContentRules(objects, "scenes/Main.json", clean);
  EXPECT_FALSE(clean.HasErrors()) << clean.ToString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    board->_scaleDuration = 0.3f;
    board->_firstScrollDuration = 0.7f;
    board->_secondScrollDuration = 0.2f;
    board->_itemsBellowPlayer = 2;
    board->_config = config;
    c.spoil(*board, reversed);
    engine::assets::LoadReport report;
    UI::Leaderboard::CheckContentRules(objects, "scenes/Main.json", report);
    ASSERT_EQ(report.Diagnostics().size(), 1u) << report.ToString();
    EXPECT_EQ(report.Diagnostics()[0].field, c.field);
    EXPECT_EQ(report.Diagnostics()[0].component, "LeaderboardUI");
  }
}

}  // namespace
