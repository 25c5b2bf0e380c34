#include "apps/spellpath/headless_run.h"

#include <cstdio>

#include "apps/spellpath/game_hooks.h"
#include "apps/spellpath/scripted_play.h"
#include "engine/app/app.h"
#include "engine/app/headless_backend.h"
#include "engine/core/time.h"
#include "engine/services/app_events.h"
#include "engine/services/exit_request.h"
#include "engine/services/pause_schedule.h"

namespace spellpath {

int RunHeadless(const Options& options) {
  // It listens from before the main scene loads, so that it hears everything.
  ScriptedPlay play(options);
  if (play.Error()) {
    std::fprintf(stderr, "spellpath: %s\n", play.Error()->c_str());
    return 2;
  }
  engine::app::AppSettings settings;
  settings.seed = options.seed;
  settings.mainScene = "Main";
  engine::app::App app(
      settings, GameStartupHooks({false, options.adAnswers, options.adDelay, options.remoteConfig},
                                 options.screenFeedback));
  if (auto exitCode = BootOrExitCode(app)) return *exitCode;
  // A touch script plays in place of the autoplay player.
  if (const auto error = play.Start(app, !options.touches)) {
    std::fprintf(stderr, "spellpath: %s\n", error->c_str());
    return 2;
  }
  if (play.ListedDebugOptions()) return 0;
  const engine::app::HeadlessBackend backend;

  // Frame by frame, so that SIGTERM or SIGINT ends the run between frames, and every end
  // raises the pause notification, which saves the profile.
  engine::services::ExitRequest::InstallSignalHandlers();
  engine::services::PauseSchedule pauses(options.pauseEvery);
  std::int64_t frames = 0;
  while (!engine::services::ExitRequest::Requested()) {
    if (options.levels ? play.Done() : frames >= options.frames) break;
    play.BeforeFrame();
    backend.Run(app, 1);
    pauses.FrameDone();
    ++frames;
  }
  engine::services::AppEvents::RaisePause(true);
  std::printf("spellpath: ran %lld frames headless (%.2f s of game time, seed %llu)\n",
              static_cast<long long>(frames), static_cast<double>(engine::Time::GameTime()),
              static_cast<unsigned long long>(app.Seed()));
  return play.Stuck() ? 1 : 0;
}

}  // namespace spellpath
