#pragma once

#include "apps/spellpath/options.h"

namespace spellpath {

// Plays the game without a window, with the autoplay player, until the frames or the levels the
// options ask for have run; prints a line for every level that ends (and with `trace` every hub
// signal). Returns the process's exit code: 0 when the run went as asked, 1 when no level ended
// for ten minutes of game time, 2 for a hand id that names no hand.
int RunHeadless(const Options& options);

}  // namespace spellpath
