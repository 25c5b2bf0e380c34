#pragma once

#include <optional>

#include "engine/app/app.h"
#include "engine/app/startup_hooks.h"

namespace spellpath {

// The game's physics settings (gravity, layers that ignore each other).
inline constexpr const char* kPhysicsConfigPath = "config/physics.json";

// The game's static start-up work, in the order it has to run.
engine::app::StartupHooks GameStartupHooks();

// Boots the app; when its main scene fails to load, says so (the load has logged every problem)
// and gives the exit code, since the game cannot run without it: 1, or 0 when the load stopped
// because the game was asked to end.
std::optional<int> BootOrExitCode(engine::app::App& app);

}  // namespace spellpath
