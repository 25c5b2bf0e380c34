#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine::audio {

// Reads a sound file: RIFF WAVE (8 to 32-bit PCM, 32 or 64-bit float) or Ogg Vorbis,
// told apart by their first bytes, not by the name. More than two channels are mixed down to
// stereo (each output channel the mean of every other source channel). A file that is missing or
// damaged fails with a message naming it; the caller reports it (a source given no clip plays
// silence and the game carries on).
Result<ClipPtr> LoadAudioClip(const std::string& path);

// The same from bytes already in memory; `name` names the clip and the errors.
Result<ClipPtr> DecodeAudioClip(const std::string& name, std::span<const std::uint8_t> bytes);

}  // namespace engine::audio
