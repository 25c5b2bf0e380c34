#pragma once

namespace Player {

// Registers the player's components (and the splines it rides) with the content loader. Safe to
// call more than once.
void RegisterContentTypes();

}  // namespace Player
