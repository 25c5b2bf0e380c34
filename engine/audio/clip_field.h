#pragma once

#include <string>

#include "engine/assets/field_codec.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/result.h"

namespace engine::audio {

// The decoded clip of a sound file under the content folder (a path such as
// "audio/sfx/shot.wav"), decoded once and shared by every asset that names it. Fails, saying
// why, if it cannot be read.
Result<ClipPtr> LoadContentClip(const assets::AssetDatabase& database, const std::string& path);

}  // namespace engine::audio

// A clip field is written as the path of its sound file; a missing or damaged file is an error
// of the content (and the clip stays empty: it plays silence).
template <>
struct engine::assets::FieldCodec<engine::audio::ClipPtr> {
  static std::string Name() { return "sound file"; }
  static void Read(const Json& v, engine::audio::ClipPtr& out, ReadContext& context);
};
