#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/audio/audio_event.h"

namespace Audio {

// Plays an event under a transform (its own choice, or the one `AudioSync` publishes), when its
// object starts if `PlayOnStart`, or on demand. Without a transform to attach to, the sound plays
// at this object's position, unparented.
class PlaySound : public engine::Component {
 public:
  bool PlayOnStart = false;
  bool _useAudioSyncTrm = false;
  engine::Ref<engine::Transform> _attachSoundTo;

  const Audio::AudioEvent* GetAudioEvent() const noexcept { return _audioEvent; }
  void SetAudioEvent(const Audio::AudioEvent* ae) { _audioEvent = ae; }
  void Play(bool fit, float fitDuration);

  static void Describe(engine::assets::TypeDescription<PlaySound>& d);

 protected:
  void Awake() override;
  void Start() override;

 private:
  const Audio::AudioEvent* _audioEvent = nullptr;
};

}  // namespace Audio
