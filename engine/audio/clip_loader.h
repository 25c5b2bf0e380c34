#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

// Reads a sound file: RIFF WAVE (any format SDL reads: PCM, float, ADPCM...) or Ogg Vorbis,
// told apart by their first bytes, not by the name. More than two channels are mixed down to
// stereo. A file that is missing or damaged is logged as an error naming it, and the result is
// null: a source given no clip plays silence and the game carries on. With `error` the message
// goes there instead of the log.
ClipPtr LoadAudioClip(const std::string& path, std::string* error = nullptr);

// The same from bytes already in memory; `name` names the clip and the errors.
ClipPtr DecodeAudioClip(const std::string& name, std::span<const std::uint8_t> bytes,
                        std::string* error = nullptr);

}  // namespace engine::audio
