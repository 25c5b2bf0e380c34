#include "engine/audio/clip_field.h"

#include <map>

#include "engine/assets/asset_database.h"
#include "engine/audio/clip_loader.h"

namespace engine::audio {

namespace {

// Decoded clips by file, kept for the run: they are immutable and shared.
std::map<std::string, ClipPtr, std::less<>>& DecodedClips() {
  static std::map<std::string, ClipPtr, std::less<>> clips;
  return clips;
}

}  // namespace

Result<ClipPtr> LoadContentClip(const assets::AssetDatabase& database, const std::string& path) {
  if (std::string error = assets::CheckAssetPath(path); !error.empty())
    return Failure{std::move(error)};
  const std::string file = (database.Root() / path).string();
  auto& clips = DecodedClips();
  if (auto it = clips.find(file); it != clips.end()) return it->second;
  Result<ClipPtr> clip = LoadAudioClip(file);
  if (clip) clips.emplace(file, *clip);
  return clip;
}

}  // namespace engine::audio

void engine::assets::FieldCodec<engine::audio::ClipPtr>::Read(const Json& v,
                                                              engine::audio::ClipPtr& out,
                                                              ReadContext& context) {
  if (v.is_null()) {
    out = nullptr;
    return;
  }
  if (!v.is_string()) return context.Mismatch("the path of a sound file", v);
  if (context.Assets() == nullptr) return context.Error("no content folder to read sounds from");
  auto clip = engine::audio::LoadContentClip(*context.Assets(), v.get<std::string>());
  out = clip ? *clip : nullptr;
  if (!clip) context.Error(clip.Error());
}
