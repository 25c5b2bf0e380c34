#pragma once

#include "engine/app/startup_hooks.h"

namespace spellpath {

// The game's physics settings (gravity, layers that ignore each other).
inline constexpr const char* kPhysicsConfigPath = "config/physics.json";

// What the screen and the camera show of the game (the danger flash, level fades, shakes): data
// of its own, over the main scene.
inline constexpr const char* kScreenFeedbackPath = "templates/screen_feedback.json";

// The game's static start-up work, in the order it has to run; `screenFeedback` false leaves the
// screen's and the camera's feedback out (it changes nothing the game plays by).
engine::app::StartupHooks GameStartupHooks(bool screenFeedback = true);

}  // namespace spellpath
