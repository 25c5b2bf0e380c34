#include "apps/spellpath/scripted_play.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "apps/spellpath/autoplay/autoplay_player.h"
#include "apps/spellpath/autoplay/hand_choice.h"
#include "engine/app/app.h"
#include "engine/assets/asset_database.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/services/address_opener.h"
#include "engine/services/debug_options.h"
#include "game/core/hub/hub.h"
#include "game/services/ad_service.h"
#include "game/services/debug/debug_options.h"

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

engine::input::TouchScript Scaled(const engine::input::TouchScript& script,
                                  engine::Vector2 factor) {
  engine::input::TouchScript scaled;
  for (const auto& stroke : script.Strokes()) {
    scaled.Press(stroke.finger, stroke.start * factor, stroke.startFrame);
    for (const auto& step : stroke.steps)
      scaled.MoveTo(step.to * factor, step.frames);
    if (stroke.end == engine::input::TouchScript::End::Release) scaled.Release();
    if (stroke.end == engine::input::TouchScript::End::Cancel) scaled.Cancel();
  }
  return scaled;
}

}  // namespace

ScriptedPlay::ScriptedPlay(const Options& options) : options_(options), report_(&PrintLine) {
  if (options.trace) trace_.emplace(&PrintLine);
  if (!options.touches) return;
  std::ifstream file(*options.touches);
  std::stringstream text;
  text << file.rdbuf();
  if (!file) {
    error_ = "--touches: cannot read " + *options.touches;
    return;
  }
  engine::input::ParsedTouchScript parsed = engine::input::TouchScript::Parse(text.str());
  if (!parsed.script) {
    error_ = "--touches: " + *options.touches + ": " + parsed.error;
    return;
  }
  script_ = std::move(parsed.script);
}

ScriptedPlay::~ScriptedPlay() = default;

std::optional<std::string> ScriptedPlay::StartDebugOptions(engine::app::App& app) {
  engine::services::DebugOptionRegistry& registry = app.Options();
  debugOptions_ = std::make_unique<Services::DebugOptions>(registry, app.GetWorld());
  const bool asked = options_.debugHelp || !options_.debug.empty();
  if (asked && !engine::services::DebugOptionRegistry::DevelopmentBuild())
    return "--debug: the debug options are not in this build (a release build)";
  if (options_.debugHelp) {
    for (const engine::services::DebugOption& option : registry.Options())
      PrintLine(option.Describe());
    listedDebugOptions_ = true;
    return std::nullopt;
  }
  for (const Options::DebugSetting& setting : options_.debug) {
    const std::optional<std::string_view> value =
        setting.value ? std::optional<std::string_view>(*setting.value) : std::nullopt;
    if (auto checked = registry.Check(setting.name, value); !checked)
      return "--debug: " + checked.Error();
  }
  if (options_.debug.empty()) return std::nullopt;
  // As a developer pressing them in the console once the first level is there, in order.
  debugAtFirstLevel_ = Data::Hub::LevelGenerationCompleted.Subscribe(
      [this, &registry](const Data::Levels::LevelMetaData&) {
        for (const Options::DebugSetting& setting : options_.debug) {
          const auto done = setting.value ? registry.SetFromText(setting.name, *setting.value)
                                          : registry.Invoke(setting.name);
          if (!done) std::fprintf(stderr, "spellpath: --debug: %s\n", done.Error().c_str());
        }
        debugAtFirstLevel_.Dispose();
      });
  return std::nullopt;
}

std::optional<std::string> ScriptedPlay::Start(engine::app::App& app, bool autoplay) {
  app_ = &app;
  if (auto error = StartDebugOptions(app)) return error;
  if (listedDebugOptions_) return std::nullopt;
  if (trace_) {
    if (auto* ads = app.GetWorld().FindFirstActive<Services::AdService>()) trace_->WatchAds(*ads);
    addressTrace_ = engine::services::AddressOpener::Opened().Subscribe([](const std::string& a) {
      PrintLine("open " + std::to_string(engine::Time::FrameCount()) + " " + a);
    });
  }
  if (options_.hands) {
    if (auto error = Autoplay::ChooseHands(
            options_.hands->right, options_.hands->left,
            Autoplay::KnownHandIds(engine::assets::AssetDatabase::Default()), &PrintLine))
      return "--hands: " + *error;
  }
  if (autoplay) player_ = std::make_unique<Autoplay::AutoplayPlayer>(app.GetWorld(), app.Seed());
  return std::nullopt;
}

void ScriptedPlay::BeforeFrame() {
  if (script_ && app_ != nullptr) {
    engine::input::InputSystem& input = engine::input::InputSystem::For(app_->GetWorld());
    input.Feed(
        Scaled(*script_, input.ScreenSize() / engine::input::InputSystem::kDefaultScreenSize));
    script_.reset();
  }
  if (player_) player_->BeforeFrame();
}

bool ScriptedPlay::Done() {
  if (!options_.levels) return false;
  if (report_.LevelsEnded() >= *options_.levels) return true;
  if (report_.LevelsEnded() != levelsSeen_) {
    levelsSeen_ = report_.LevelsEnded();
    lastLevelEnd_ = engine::Time::GameTime();
  }
  if (engine::Time::GameTime() - lastLevelEnd_ <= kStuckSeconds) return false;
  std::fprintf(stderr,
               "spellpath: no level has ended in %.0f s of game time; the run stops after %lld of "
               "%lld levels\n",
               static_cast<double>(kStuckSeconds), static_cast<long long>(levelsSeen_),
               static_cast<long long>(*options_.levels));
  stuck_ = true;
  return true;
}

}  // namespace spellpath
