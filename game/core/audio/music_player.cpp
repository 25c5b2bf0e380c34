/*
 * Changes the music on a single source in two phases, so the tracks never overlap. `_lerpToZero`
 * marks the fade-out, `_switchingToNextTrack` stays set from there to the end of the fade-in, and
 * with both clear `Update` does nothing. `OnSceneLoaded` picks the track, `WaitAndSwitch` waits
 * for a running change and then sets the flags, and `Update` moves the volume and swaps the tracks
 * at silence.
 */
#include "game/core/audio/music_player.h"

#include <algorithm>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "game/core/audio/approximately.h"

namespace Audio::Music {

void MusicPlayer::Awake() {
  engine::assets::SceneManager* scenes = engine::assets::SceneManager::Current();
  if (scenes != nullptr) scenes->DontDestroyOnLoad(GetTransform().Root().GetGameObject());
  engine::assets::LoadReport report;
  MusicSettings = engine::assets::AssetDatabase::Default().Load<Music::MusicSettings>(
      std::string(MusicSettingsPath) + ".json", report);
  if (MusicSettings != nullptr) {
    _fadeOutTime = MusicSettings->TrackFadeoutTime;
  } else {
    engine::Log::Warning(std::string("MusicPlayer:: no music settings at \"") + MusicSettingsPath +
                         ".json\"; the game plays without music");
  }
  if (scenes != nullptr) {
    BindToLifetime(scenes->SceneLoaded.Subscribe([this](engine::Scene* scene) {
      if (scene != nullptr) OnSceneLoaded(*scene);
    }));
  }
  auto& source = GetGameObject().AddComponent<engine::audio::AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetVolume(_previousTrackVolume);
  _source = source;
}

void MusicPlayer::OnSceneLoaded(engine::Scene& scene) {
  _initialTrackVolume = _previousTrackVolume;
  const AudioEvent* track =
      MusicSettings != nullptr ? MusicSettings->GetAudioForCurrentScene(scene.Name()) : nullptr;
  // Drops a switch still waiting from an earlier scene load, so that only the latest scene's track
  // is taken up.
  StopRoutine(_waitRoutine);
  if (track == nullptr) {
    NextTrack = nullptr;
    _lerpToZero = true;
    _lerpStarted = engine::Time::GameTime();
    // With this clear and no next track, the fade-out ends by stopping the source and no fade-in
    // follows.
    _switchingToNextTrack = false;
    return;
  }
  _waitRoutine = StartRoutine(WaitAndSwitch(track));
}

engine::Routine MusicPlayer::WaitAndSwitch(const AudioEvent* track) {
  // Checks every `_waitDelay` seconds until both phases are over, so that `NextTrack` and the fade
  // values are not replaced in the middle of a change.
  while (_lerpToZero || _switchingToNextTrack)
    co_await engine::Wait::Seconds(_waitDelay);
  // Scenes that share a track keep it playing without a restart.
  if (track == CurrentlyPlaying) co_return;
  NextTrack = track;
  engine::audio::AudioSource* source = _source.Get();
  _initialTrackVolume = source != nullptr ? source->Volume() : 0.0f;
  _lerpStarted = engine::Time::GameTime();
  _nextTrackVolume = track->SampleVolume();
  _switchingToNextTrack = true;
  _lerpToZero = true;
}

void MusicPlayer::Update() {
  engine::audio::AudioSource* source = _source.Get();
  if (source == nullptr || (!_lerpToZero && !_switchingToNextTrack)) return;
  // A fade time of 0 makes k 1, which finishes a phase in one update. The volume uses the clamped
  // value, the end of a phase the raw one.
  const float k =
      _fadeOutTime > 0.0f ? (engine::Time::GameTime() - _lerpStarted) / _fadeOutTime : 1.0f;
  _percentageCompleted = std::clamp(k, 0.0f, 1.0f);
  if (_lerpToZero) {
    const float volume = _initialTrackVolume * (1.0f - _percentageCompleted);
    _previousTrackVolume = volume;
    source->SetVolume(volume);
    // The fade-out can end before its time: if the source is already at volume 0, the next track
    // starts at the first update.
    if (k < 1.0f && !Approximately(volume, 0.0f)) return;
    CurrentlyPlaying = NextTrack;
    _lerpToZero = false;
    // Restarts the clock so that the fade-in gets the whole fade time too.
    _lerpStarted = engine::Time::GameTime();
    if (CurrentlyPlaying != nullptr) {
      CurrentlyPlaying->Setup(*source, -1);
      source->Play();
    } else {
      source->Stop();
    }
    NextTrack = nullptr;
    return;
  }
  // The fade-in is remembered too, so that a later fade-out starts from where it got.
  const float volume = _nextTrackVolume * _percentageCompleted;
  // With a fade time of 2 seconds and a track volume of 0.6, half a second in gives 0.6 * 0.25 =
  // 0.15.
  _previousTrackVolume = volume;
  source->SetVolume(volume);
  if (k >= 1.0f) _switchingToNextTrack = false;
}

}  // namespace Audio::Music
