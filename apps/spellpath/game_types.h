#pragma once

namespace spellpath {

// Registers every content type of the game, so that its scenes and assets can name them. The
// game does it at start-up; the content tool before it validates.
void RegisterGameTypes();

}  // namespace spellpath
