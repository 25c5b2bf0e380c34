#pragma once

#include <cstddef>
#include <span>

#include "engine/audio/voice.h"

namespace engine::audio {

inline constexpr int kOutputChannels = 2;

// Renders `frames` stereo frames (interleaved) of every playing voice into `out`, replacing what
// was there, and moves each voice's mixer cursor on. Samples are read with linear
// interpolation, so any pitch and clip rate play at the output rate; a voice that reaches the end
// of a clip it does not loop falls silent until its next play. The sum is clamped to [-1, 1].
// Allocates nothing and takes no lock: it is what the audio callback runs.
void MixVoices(std::span<Voice> voices, float* out, std::size_t frames);

// Copies the mixer's own state of each slot from an older snapshot of the voices to a newer one
// (the slots both have).
void CarryMixState(std::span<const Voice> from, std::span<Voice> to);

}  // namespace engine::audio
