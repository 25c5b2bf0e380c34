#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "game/core/audio/audio_event.h"

namespace Audio::Music {

struct MusicScene {
  std::string SceneId;
  const AudioEvent* MusicTrack = nullptr;

  static void Describe(engine::assets::TypeDescription<MusicScene>& d) {
    d.Field("SceneId", &MusicScene::SceneId).Field("MusicTrack", &MusicScene::MusicTrack);
  }
};

// Which music plays in which scene, and how long a change of track fades.
class MusicSettings : public engine::assets::Asset {
 public:
  float TrackFadeoutTime = 1.0f;
  std::vector<MusicScene> MusicSceneList;

  // The track of that scene, or null. A scene listed twice plays its first entry's track.
  const AudioEvent* GetAudioForCurrentScene(const std::string& sceneId) const;

  static void Describe(engine::assets::TypeDescription<MusicSettings>& d) {
    d.Field("TrackFadeoutTime", &MusicSettings::TrackFadeoutTime)
        .Field("MusicSceneList", &MusicSettings::MusicSceneList);
  }

 private:
  // Filled from the list on first use (the asset is read-only once loaded).
  mutable std::map<std::string, const AudioEvent*, std::less<>> _sceneMusic;
  mutable bool _filled = false;
};

}  // namespace Audio::Music
