// One showing of the leaderboard: `ShowScores()` filling the rows' places, names and scores and
// building the climb's tween sequence, for a board of 25 rows (the game's) and of 250, to show
// that a showing grows linearly with the rows and allocates nothing once the rows exist.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_types.h"
#include "engine/ui/rect_transform.h"
#include "game/core/hub/hub.h"
#include "game/core/update/startup.h"
#include "game/core/utility/string_cache.h"
#include "game/level/player/stats_tracker.h"
#include "game/progression/player_profile.h"
#include "game/ui/leaderboard/content_types.h"
#include "game/ui/leaderboard/leaderboard_ui.h"

namespace {

void BM_LeaderboardShow(benchmark::State& state) {
  engine::ui::RegisterContentTypes();
  UI::Leaderboard::RegisterContentTypes();
  engine::World world;
  UpdateSys::StartUpdatePasses();
  engine::assets::AssetDatabase assets{BENCH_ASSETS};
  engine::assets::LoadReport report;
  const auto* row =
      assets.Load<engine::assets::Template>("templates/ui/leaderboard_row.json", report);
  const auto* config =
      assets.Load<UI::LeaderboardConfig>("config/leaderboard/leaderboard_config.json", report);
  const auto* names =
      assets.Load<UI::PlayersNames>("config/leaderboard/players_names.json", report);
  if (report.HasErrors()) {
    state.SkipWithError(report.ToString().c_str());
    return;
  }
  engine::GameObject& canvas = world.MainScene().CreateObject("Canvas");
  canvas.AddComponent<engine::ui::RectTransform>();
  canvas.AddComponent<engine::ui::Canvas>();
  world.MainScene().CreateObject("Stats").AddComponent<Player::StatsTracker>();
  engine::GameObject& object =
      world.MainScene().CreateObject("Board", &canvas.GetTransform(), false);
  object.AddComponent<engine::ui::RectTransform>();
  auto& board = object.AddComponent<UI::LeaderboardUI>();
  board._config = config;
  board._playersNames = names;
  board._itemTemplate = row;
  board._itemsAmount = static_cast<int>(state.range(0));
  object.SetActive(true);

  using Profile::PlayerProfile;
  PlayerProfile::SetKillings(0);
  Data::Hub::LevelStarted.OnNext({});
  PlayerProfile::SetKillings(40);
  PlayerProfile::SetPlaceInLeaderboard(1500);
  // The first showing makes the rows. The number cache keeps every text it has made, so a game
  // that has shown these places and scores once (here: all of them up front) makes no more.
  for (int value = 0; value <= 2000; ++value)
    Utility::StringCache::GetString(value);
  PlayerProfile::SetPlaceInLeaderboard(1500);
  board.ShowScores();
  world.Step(1.0f / 60.0f);

  bench::AllocationProbe probe;
  for (auto _ : state) {
    PlayerProfile::SetPlaceInLeaderboard(1500);
    board.ShowScores();
    benchmark::DoNotOptimize(board.FinalPlace());
  }
  probe.Report(state);
}
BENCHMARK(BM_LeaderboardShow)->Arg(25)->Arg(250);

}  // namespace
