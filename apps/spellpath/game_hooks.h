#pragma once

#include "engine/app/startup_hooks.h"

namespace spellpath {

// The game's physics settings (gravity, layers that ignore each other).
inline constexpr const char* kPhysicsConfigPath = "config/physics.json";

// The game's static start-up work, in the order it has to run.
engine::app::StartupHooks GameStartupHooks();

}  // namespace spellpath
