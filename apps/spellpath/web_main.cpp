// The game in a browser page: the options come from the page's address, the profile from the
// browser's storage (mounted by the page's script before this runs), and the frames from the
// page's animation frames.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "apps/spellpath/game_hooks.h"
#include "apps/spellpath/options.h"
#include "apps/spellpath/page_address.h"
#include "apps/spellpath/scripted_play.h"
#include "engine/app/app.h"
#include "engine/app/web/web_backend.h"
#include "engine/core/time.h"
#include "engine/services/data_folder.h"
#include "game/progression/player_profile.h"

namespace {

// Where the page's script mounts the browser's persistent storage.
constexpr const char* kStorageFolder = "/persistent";

// The page's address after its '?'.
EM_JS(char*, PageQuery, (), { return stringToNewUTF8(window.location.search || ""); });

// Shows `text` over the page (a bad address: the usage), as well as in the console.
EM_JS(void, ShowOnPage, (const char* text), {
  if (Module.spellpathShow) Module.spellpathShow(UTF8ToString(text));
});

int Refuse(const std::string& error) {
  const std::string text = "spellpath: " + error + "\n" + spellpath::Usage() +
                           "In the browser the options come from the page's address, as in "
                           "?seed=7&autoplay&frames=600\n";
  std::fputs(text.c_str(), stderr);
  ShowOnPage(text.c_str());
  return 2;
}

// What the page runs, alive from start-up until the page closes: the browser calls back into it
// for every animation frame and event long after `main` has returned.
struct PageGame {
  explicit PageGame(const spellpath::Options& o) : options(o), play(o) {}

  spellpath::Options options;
  spellpath::ScriptedPlay play;
  std::unique_ptr<engine::app::App> app;
  std::unique_ptr<engine::app::web::WebBackend> backend;
};

std::unique_ptr<PageGame> page;

void PrintProfile() {
  std::printf("spellpath: the profile is at level %d with %lld coins\n",
              Profile::PlayerProfile::VisualLevelIndex() + 1,
              static_cast<long long>(Profile::PlayerProfile::SoftCurrency()));
}

}  // namespace

// The frames the page has stepped, for the page's own checks (a hidden page steps none).
extern "C" EMSCRIPTEN_KEEPALIVE double spellpath_frames() {
  return page != nullptr && page->backend != nullptr ? static_cast<double>(page->backend->Frames())
                                                     : 0.0;
}

int main() {
  std::vector<std::string> args;
  {
    std::unique_ptr<char, void (*)(void*)> query(PageQuery(), std::free);
    args = spellpath::ArgumentsFromQuery(query.get());
  }
  for (const std::string& arg : args) {
    if (const std::string refused = spellpath::RefusedInThePage(arg); !refused.empty())
      return Refuse(refused);
  }
  const spellpath::ParsedOptions parsed = spellpath::ParseOptions(args);
  if (!parsed.options) return Refuse(parsed.error);
  const spellpath::Options& options = *parsed.options;
  if (options.showHelp || options.showVersion) {
    const std::string text = options.showHelp
                                 ? spellpath::Usage()
                                 : std::string("spellpath ") + SPELLPATH_VERSION + "\n";
    std::fputs(text.c_str(), stdout);
    ShowOnPage(text.c_str());
    return 0;
  }
  engine::services::DataFolder::Override(kStorageFolder);

  page = std::make_unique<PageGame>(options);
  if (page->play.Error()) return Refuse(*page->play.Error());
  engine::app::StartupHooks hooks =
      spellpath::GameStartupHooks({true, {}, 1, options.remoteConfig}, options.screenFeedback);
  engine::app::web::WebBackend::AddStartupHooks(hooks);
  auto backend = engine::app::web::WebBackend::Open();
  if (!backend) {
    const std::string text = "spellpath: " + backend.Error() + "; the game cannot be drawn here\n";
    std::fputs(text.c_str(), stderr);
    ShowOnPage(text.c_str());
    return 1;
  }
  page->backend = std::move(backend).Value();
  engine::app::AppSettings settings;
  settings.seed = options.seed;
  settings.mainScene = "Main";
  page->app = std::make_unique<engine::app::App>(settings, std::move(hooks));
  if (auto exitCode = spellpath::BootOrExitCode(*page->app)) return *exitCode;
  PrintProfile();
  if (const auto error = page->play.Start(*page->app, options.autoplay)) return Refuse(*error);

  engine::app::web::RunSettings run;
  if (options.framesGiven) run.frames = options.frames;
  run.scripted = options.autoplay || options.touches.has_value();
  run.beforeFrame = [] { page->play.BeforeFrame(); };
  run.done = [] { return page->play.Done(); };
  run.ended = [](std::int64_t frames) {
    std::printf("spellpath: ran %lld frames in the page (%.2f s of game time, seed %llu)\n",
                static_cast<long long>(frames), static_cast<double>(engine::Time::GameTime()),
                static_cast<unsigned long long>(page->app->Seed()));
    PrintProfile();
  };
  page->backend->Start(*page->app, std::move(run));
  return 0;
}
