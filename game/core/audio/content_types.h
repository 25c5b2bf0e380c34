#pragma once

namespace Audio {

// Registers the audio events, music settings and the audio components (with the engine's sound
// types) so that content files can name them. Safe to call more than once.
void RegisterContentTypes();

}  // namespace Audio
