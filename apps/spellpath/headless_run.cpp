#include "apps/spellpath/headless_run.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "apps/spellpath/autoplay/autoplay_player.h"
#include "apps/spellpath/autoplay/hand_choice.h"
#include "apps/spellpath/autoplay/hub_trace.h"
#include "apps/spellpath/autoplay/level_report.h"
#include "apps/spellpath/game_hooks.h"
#include "engine/app/app.h"
#include "engine/app/headless_backend.h"
#include "engine/assets/asset_database.h"
#include "engine/core/time.h"
#include "engine/services/app_events.h"
#include "engine/services/exit_request.h"
#include "engine/services/pause_schedule.h"
#include "game/services/ad_service.h"

namespace spellpath {

namespace {

// A run of levels stops when none has ended for this long: the game is stuck.
constexpr float kStuckSeconds = 600.0f;

void PrintLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  // Line by line even into a pipe, so that whoever watches the run sees each level as it ends.
  std::fflush(stdout);
}

}  // namespace

int RunHeadless(const Options& options) {
  // Both listen from before the main scene loads, so that they hear everything.
  std::optional<Autoplay::HubTrace> trace;
  if (options.trace) trace.emplace(&PrintLine);
  Autoplay::LevelReport report(&PrintLine);

  engine::app::AppSettings settings;
  settings.seed = options.seed;
  settings.mainScene = "Main";
  engine::app::App app(settings, GameStartupHooks({false, options.adAnswers, options.adDelay,
                                                   options.remoteConfig}));
  if (auto exitCode = BootOrExitCode(app)) return *exitCode;
  if (trace) {
    if (auto* ads = app.GetWorld().FindFirstActive<Services::AdService>()) trace->WatchAds(*ads);
  }
  if (options.hands) {
    const auto error = Autoplay::ChooseHands(
        options.hands->right, options.hands->left,
        Autoplay::KnownHandIds(engine::assets::AssetDatabase::Default()), &PrintLine);
    if (error) {
      std::fprintf(stderr, "spellpath: --hands: %s\n", error->c_str());
      return 2;
    }
  }
  Autoplay::AutoplayPlayer player(app.GetWorld(), app.Seed());
  const engine::app::HeadlessBackend backend;

  // Frame by frame, so that SIGTERM or SIGINT ends the run between frames, and every end
  // raises the pause notification, which saves the profile.
  engine::services::ExitRequest::InstallSignalHandlers();
  engine::services::PauseSchedule pauses(options.pauseEvery);
  int exitCode = 0;
  std::int64_t frames = 0;
  std::int64_t levelsSeen = 0;
  float lastLevelEnd = 0.0f;
  while (!engine::services::ExitRequest::Requested()) {
    if (options.levels) {
      if (report.LevelsEnded() >= *options.levels) break;
      if (report.LevelsEnded() != levelsSeen) {
        levelsSeen = report.LevelsEnded();
        lastLevelEnd = engine::Time::GameTime();
      }
      if (engine::Time::GameTime() - lastLevelEnd > kStuckSeconds) {
        std::fprintf(stderr,
                     "spellpath: no level has ended in %.0f s of game time; the run stops after "
                     "%lld of %lld levels\n",
                     static_cast<double>(kStuckSeconds), static_cast<long long>(levelsSeen),
                     static_cast<long long>(*options.levels));
        exitCode = 1;
        break;
      }
    } else if (frames >= options.frames) {
      break;
    }
    player.BeforeFrame();
    backend.Run(app, 1);
    pauses.FrameDone();
    ++frames;
  }
  engine::services::AppEvents::RaisePause(true);
  std::printf("spellpath: ran %lld frames headless (%.2f s of game time, seed %llu)\n",
              static_cast<long long>(frames), static_cast<double>(engine::Time::GameTime()),
              static_cast<unsigned long long>(app.Seed()));
  return exitCode;
}

}  // namespace spellpath
