#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/spellpath/game_hooks.h"
#include "apps/spellpath/headless_run.h"
#include "apps/spellpath/options.h"
#include "apps/spellpath/scripted_play.h"
#include "engine/app/app.h"
#include "engine/app/sdl/window_backend.h"
#include "engine/core/time.h"
#include "engine/services/data_folder.h"
#include "engine/services/exit_request.h"
#include "engine/services/folder_lock.h"

namespace {

engine::app::AppSettings GameSettings(const spellpath::Options& options) {
  engine::app::AppSettings settings;
  settings.seed = options.seed;
  settings.mainScene = "Main";
  return settings;
}

// The engine's own options in the console; the subscription keeps the time scale following it.
[[nodiscard]] engine::Subscription AddEngineOptions(engine::app::App& app) {
  auto& options = app.Options();
  options.AddFloat("Engine", "Time scale", 1.0f, 0.0f, 4.0f,
                   engine::services::kDebugDevelopmentOnly);
  return options.PropertyChanged().Subscribe([&options](const std::string& name) {
    if (name == "Time scale") engine::Time::SetTimeScale(options.GetFloat(name));
  });
}

int RunWindow(const spellpath::Options& options,
              std::unique_ptr<engine::app::sdl::WindowBackend> window) {
  // It listens from before the main scene loads, as in a headless run.
  spellpath::ScriptedPlay play(options);
  if (play.Error()) {
    std::fprintf(stderr, "spellpath: %s\n", play.Error()->c_str());
    return 2;
  }
  engine::app::StartupHooks hooks =
      spellpath::GameStartupHooks({true, {}, 1, options.remoteConfig}, options.screenFeedback);
  engine::app::sdl::WindowBackend::AddStartupHooks(hooks);
  engine::app::App app(GameSettings(options), std::move(hooks));
  if (auto exitCode = spellpath::BootOrExitCode(app)) return *exitCode;
  const engine::Subscription timeScale = AddEngineOptions(app);
  engine::app::sdl::RunSettings run;
  if (options.framesGiven) run.frames = options.frames;
  if (options.screenshot) run.screenshot = *options.screenshot;
  run.scripted = options.autoplay || options.touches.has_value();
  // A played run starts as a headless one does, where the splash is gone from the first frame.
  run.splash = options.splash && !run.scripted;
  if (const auto error = play.Start(app, options.autoplay)) {
    std::fprintf(stderr, "spellpath: %s\n", error->c_str());
    return 2;
  }
  if (play.ListedDebugOptions()) return 0;
  run.beforeFrame = [&play] { play.BeforeFrame(); };
  run.done = [&play] { return play.Done(); };
  const engine::app::sdl::RunResult result = window->Run(app, run);
  std::printf("spellpath: ran %lld frames in the window (%.2f s of game time, seed %llu)\n",
              static_cast<long long>(result.frames), static_cast<double>(engine::Time::GameTime()),
              static_cast<unsigned long long>(app.Seed()));
  if (play.Stuck()) return 1;
  if (!options.screenshot) return 0;
  if (!result.screenshotWritten) {
    std::fprintf(stderr, "spellpath: the screenshot %s was not written: %s\n",
                 options.screenshot->c_str(), result.error.c_str());
    return 1;
  }
  std::printf("spellpath: wrote the last frame to %s\n", options.screenshot->c_str());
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
  // From here on a termination request is heard, even while the first scenes load.
  engine::services::ExitRequest::InstallSignalHandlers();
  const engine::services::FolderLockResult lock =
      engine::services::FolderLock::Acquire(engine::services::DataFolder::Persistent());
  if (!lock.lock) {
    if (lock.heldElsewhere) {
      std::fprintf(stderr, "spellpath: %s; this one exits and leaves the folder's files alone\n",
                   lock.error.c_str());
      return 1;
    }
    std::fprintf(stderr, "spellpath: warning: %s; the game plays without the lock\n",
                 lock.error.c_str());
  }
  if (!options.headless) {
    engine::app::sdl::WindowSettings window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    window.acceptInvisible = options.screenshot.has_value();
    // Runs of a set number of frames go as fast as they can.
    window.vsync = !options.framesGiven;
    auto backend = engine::app::sdl::WindowBackend::Open(window);
    if (backend) return RunWindow(options, std::move(backend).Value());
    if (options.screenshot) {
      std::fprintf(stderr, "spellpath: a screenshot needs a window, and there is none: %s\n",
                   backend.Error().c_str());
      return 1;
    }
    std::printf("spellpath: no window (%s); running the headless demo instead.\n",
                backend.Error().c_str());
  }
  return spellpath::RunHeadless(options);
}
