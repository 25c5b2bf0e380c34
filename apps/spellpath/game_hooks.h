#pragma once

#include "engine/app/startup_hooks.h"

namespace spellpath {

// The game's static start-up work, in the order it has to run.
engine::app::StartupHooks GameStartupHooks();

}  // namespace spellpath
