#pragma once

#include "engine/assets/describe.h"
#include "engine/audio/audio_source.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Sounds {

// Plays a looping source while a hand attacks and pauses it with a short fade, on the engine's
// game clock and per-frame callback. Disabling it pauses at once.
class LoopSoundPlayer : public engine::Component, public engine::FrameUpdate {
 public:
  float _playFadeoutDuration = 0.25f;
  float _pauseFadeoutDuration = 0.5f;
  engine::Ref<engine::audio::AudioSource> _source;

  // Full volume, playing, no fade.
  void Play();
  // Fades from the current volume to silence over `_pauseFadeoutDuration`, then pauses.
  void SmoothPause();
  void Pause();
  bool IsPlaying() const noexcept { return _isPlaying; }

  void Update() override;

  static void Describe(engine::assets::TypeDescription<LoopSoundPlayer>& d);

 protected:
  void OnDisable() override { Pause(); }

 private:
  bool _isPlaying = false;
  bool _isFadeout = false;
  float _fadeoutStartTime = 0.0f;
  float _volumeStartValue = 0.0f;
  float _fadeoutDuration = 0.25f;
};

}  // namespace Sounds
