#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/callbacks.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "game/core/audio/audio_event.h"
#include "game/core/audio/music_settings.h"
#include "game/core/utility/singleton.h"

namespace Audio::Music {

// Background music by scene: when a scene loads it looks up that scene's track and cross-fades to
// it (the playing track fades to silence over `_fadeOutTime`, then the new one starts and fades
// in over the same time); a scene without a track fades the music out. It survives scene loads
// and plays through a source of its own. All times are the engine's game clock.
class MusicPlayer : public Utility::Singleton<MusicPlayer>, public engine::FrameUpdate {
 public:
  static constexpr const char* MusicSettingsPath = "MusicPlayer/MusicPlayerSettings";

  const AudioEvent* CurrentlyPlaying = nullptr;
  const AudioEvent* NextTrack = nullptr;
  const Music::MusicSettings* MusicSettings = nullptr;

  engine::audio::AudioSource* Source() const { return _source.Get(); }
  void OnSceneLoaded(engine::Scene& scene);
  void Update() override;

 protected:
  void Awake() override;

 private:
  engine::Routine WaitAndSwitch(const AudioEvent* track);

  bool _switchingToNextTrack = false;
  float _lerpStarted = 0.0f;
  float _percentageCompleted = 0.0f;
  float _initialTrackVolume = 1.0f;
  float _previousTrackVolume = 1.0f;
  float _nextTrackVolume = 1.0f;
  float _fadeOutTime = 1.0f;
  engine::Ref<engine::audio::AudioSource> _source;
  bool _lerpToZero = false;
  engine::RoutineHandle _waitRoutine;
  static constexpr float _waitDelay = 0.1f;
};

}  // namespace Audio::Music
