#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// A clip as a 16-bit PCM RIFF WAVE file (samples clamped to [-1, 1]): what the sound generator
// writes and what tests feed the loader.
std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);

// Writes `EncodeWav(clip)` to `path`; false (with an error naming the file) if it cannot.
bool WriteWav(const AudioClip& clip, const std::string& path);

}  // namespace engine::audio
