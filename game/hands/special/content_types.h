#pragma once

namespace Hands {

// The earth hand and its boulder, the magic wand, the laser bunnies and the black hole.
void RegisterSpecialTypes();

}  // namespace Hands
