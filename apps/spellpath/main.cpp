#include <cstdio>
#include <string>
#include <vector>

#include "apps/spellpath/game_hooks.h"
#include "apps/spellpath/options.h"
#include "engine/app/app.h"
#include "engine/app/headless_backend.h"
#include "engine/core/time.h"
#include "engine/services/app_events.h"
#include "engine/services/data_folder.h"
#include "engine/services/exit_request.h"
#include "engine/services/pause_schedule.h"

namespace {

int RunHeadless(const spellpath::Options& options) {
  engine::app::AppSettings settings;
  settings.seed = options.seed;
  settings.mainScene = "Main";
  engine::app::App app(settings, spellpath::GameStartupHooks());
  app.Boot();
  engine::app::HeadlessBackend backend;
  // Frame by frame, so that SIGTERM or SIGINT ends the run between frames, and every end
  // raises the pause notification, which saves the profile.
  engine::services::ExitRequest::InstallSignalHandlers();
  engine::services::PauseSchedule pauses(options.pauseEvery);
  std::int64_t frames = 0;
  for (; frames < options.frames && !engine::services::ExitRequest::Requested(); ++frames) {
    backend.Run(app, 1);
    pauses.FrameDone();
  }
  engine::services::AppEvents::RaisePause(true);
  std::printf("spellpath: ran %lld frames headless (%.2f s of game time, seed %llu)\n",
              static_cast<long long>(frames), static_cast<double>(engine::Time::GameTime()),
              static_cast<unsigned long long>(app.Seed()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const spellpath::ParsedOptions parsed = spellpath::ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "spellpath: %s\n%s", parsed.error.c_str(), spellpath::Usage().c_str());
    return 2;
  }
  const spellpath::Options& options = *parsed.options;
  if (options.dataDir) engine::services::DataFolder::Override(*options.dataDir);
  if (options.showHelp) {
    std::fputs(spellpath::Usage().c_str(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::printf("spellpath %s\n", SPELLPATH_VERSION);
    return 0;
  }
  if (!options.headless) {
    std::printf("spellpath: the game has no window yet; running the headless demo instead.\n");
  }
  return RunHeadless(options);
}
