/*
 * Moves one source between playing, fading and paused. `Play` and `SmoothPause` set the state, and
 * `Update` then lowers the volume frame by frame and calls `Pause` once the fade time is over.
 */
#include "game/core/audio/loop_sound_player.h"

#include "engine/core/time.h"

namespace Sounds {

void LoopSoundPlayer::Play() {
  engine::audio::AudioSource* source = _source.Get();
  if (source == nullptr) return;
  source->SetVolume(1.0f);
  source->Play();
  _isPlaying = true;
  // Playing again during a fade cancels it, with the volume back at full at once.
  _isFadeout = false;
  _fadeoutDuration = _playFadeoutDuration;
}

void LoopSoundPlayer::SmoothPause() {
  engine::audio::AudioSource* source = _source.Get();
  if (source == nullptr) return;
  _volumeStartValue = source->Volume();
  _fadeoutStartTime = engine::Time::GameTime();
  _fadeoutDuration = _pauseFadeoutDuration;
  _isFadeout = true;
}

void LoopSoundPlayer::Pause() {
  if (engine::audio::AudioSource* source = _source.Get()) source->Pause();
  // `_isFadeout` may stay set, but `Update` does nothing while this is false, and `Play` clears
  // it.
  _isPlaying = false;
}

void LoopSoundPlayer::Update() {
  if (!_isPlaying || !_isFadeout) return;
  engine::audio::AudioSource* source = _source.Get();
  if (source == nullptr) return;
  const float t = _fadeoutDuration > 0.0f
                      ? (engine::Time::GameTime() - _fadeoutStartTime) / _fadeoutDuration
                      : 1.0f;
  if (t >= 1.0f) {
    Pause();
    return;
  }
  // From a volume of 0.8 with a fade of 0.5 seconds, 0.125 seconds in, t is 0.25 and the volume
  // 0.6.
  source->SetVolume(_volumeStartValue * (1.0f - t));
}

void LoopSoundPlayer::Describe(engine::assets::TypeDescription<LoopSoundPlayer>& d) {
  d.Field("_playFadeoutDuration", &LoopSoundPlayer::_playFadeoutDuration)
      .Field("_pauseFadeoutDuration", &LoopSoundPlayer::_pauseFadeoutDuration)
      .Field("_source", &LoopSoundPlayer::_source);
}

}  // namespace Sounds
