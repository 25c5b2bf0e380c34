#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/startup_hooks.h"
#include "game/services/ad_presenter.h"

namespace spellpath {

// The game's physics settings (gravity, layers that ignore each other).
inline constexpr const char* kPhysicsConfigPath = "config/physics.json";

// The ad service with its overlays and error popup.
inline constexpr const char* kAdServicePath = "templates/services/ad_service.json";

// How the ad service answers: in the window the player watches its overlays; elsewhere
// (headless runs, tests) a script answers each rewarded video in turn, the last answer
// repeated (none: the reward, then closed), `delayFrames` after its request.
struct AdSetup {
  bool overlays = false;
  std::vector<Services::RewardedOutcome> answers;
  std::int64_t delayFrames = 1;
  // Remote values (JSON keyed by the remote keys); none keeps every default.
  std::optional<std::string> remoteConfigFile;
};

// What the screen and the camera show of the game (the danger flash, level fades, shakes): data
// of its own, over the main scene.
inline constexpr const char* kScreenFeedbackPath = "templates/screen_feedback.json";

// The game's static start-up work, in the order it has to run; `screenFeedback` false leaves the
// screen's and the camera's feedback out (it changes nothing the game plays by).
engine::app::StartupHooks GameStartupHooks(AdSetup ads = {}, bool screenFeedback = true);

// Boots the app; when its main scene fails to load, says so (the load has logged every problem)
// and gives the exit code, since the game cannot run without it: 1, or 0 when the load stopped
// because the game was asked to end.
std::optional<int> BootOrExitCode(engine::app::App& app);

}  // namespace spellpath
