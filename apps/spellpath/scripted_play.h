#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "apps/spellpath/autoplay/hub_trace.h"
#include "apps/spellpath/autoplay/level_report.h"
#include "apps/spellpath/options.h"
#include "engine/core/subscription.h"
#include "engine/input/touch_script.h"

namespace engine::app {
class App;
}

namespace Autoplay {
class AutoplayPlayer;
}

namespace Services {
class DebugOptions;
}

namespace spellpath {

// What plays a run in place of a person at the screen, headless or in the window alike: the
// autoplay player, or a touch script fed as the fingers of a touch screen; and what the run
// prints (a line for every level that ends, and every hub signal with `trace`).
//
// A script's positions are pixels of the headless screen (1080 x 1920); a window of another size
// gets them scaled to its own, so one script plays the same there.
class ScriptedPlay {
 public:
  // Reads the touch script, if the options give one; listens to the hub from here on, so make it
  // before the main scene loads.
  explicit ScriptedPlay(const Options& options);
  ScriptedPlay(const ScriptedPlay&) = delete;
  ScriptedPlay& operator=(const ScriptedPlay&) = delete;
  ~ScriptedPlay();

  // Why the run cannot start (an unreadable script), or nothing.
  const std::optional<std::string>& Error() const noexcept { return error_; }

  // After the app has booted: makes the game's debug options, checks the `--debug` settings
  // (run once the first level is generated), chooses the hands and makes the autoplay player
  // when `autoplay`. Returns an error that ends the run (a hand id that names no hand, an
  // unknown debug option), or nothing.
  std::optional<std::string> Start(engine::app::App& app, bool autoplay);
  // `--debug help` listed the options: the run ends there.
  bool ListedDebugOptions() const noexcept { return listedDebugOptions_; }
  // Before each frame is stepped, once the screen has its size.
  void BeforeFrame();
  // Whether the run is over: the levels asked for have ended, or none has for ten minutes of
  // game time (then `Stuck` says so, and it has been reported).
  bool Done();
  bool Stuck() const noexcept { return stuck_; }

 private:
  std::optional<std::string> StartDebugOptions(engine::app::App& app);

  Options options_;
  std::optional<std::string> error_;
  std::optional<engine::input::TouchScript> script_;
  std::optional<Autoplay::HubTrace> trace_;
  Autoplay::LevelReport report_;
  std::unique_ptr<Autoplay::AutoplayPlayer> player_;
  std::unique_ptr<Services::DebugOptions> debugOptions_;
  engine::Subscription debugAtFirstLevel_;
  engine::Subscription addressTrace_;
  bool listedDebugOptions_ = false;
  engine::app::App* app_ = nullptr;
  std::int64_t levelsSeen_ = 0;
  float lastLevelEnd_ = 0.0f;
  bool stuck_ = false;
};

}  // namespace spellpath
