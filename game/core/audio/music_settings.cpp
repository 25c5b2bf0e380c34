/*
 * Finds a scene's track in a map built from the list on the first call; changes made to the list
 * after that have no effect.
 */
#include "game/core/audio/music_settings.h"

namespace Audio::Music {

const AudioEvent* MusicSettings::GetAudioForCurrentScene(const std::string& sceneId) const {
  if (!_filled) {
    for (const MusicScene& entry : MusicSceneList)
      _sceneMusic.emplace(entry.SceneId, entry.MusicTrack);  // the first entry stays
    _filled = true;
  }
  const auto it = _sceneMusic.find(sceneId);
  return it != _sceneMusic.end() ? it->second : nullptr;
}

}  // namespace Audio::Music
