/*
 * Plays an event for an object in a scene, at its start or on request, either under a chosen
 * transform or loose at the object's own position.
 */
#include "game/core/audio/play_sound.h"

#include "game/core/audio/audio_event_ext.h"
#include "game/core/audio/audio_sync.h"

namespace Audio {

void PlaySound::Awake() {
  // Copied once and in place of the transform set in content; a later change of the shared
  // reference is not picked up.
  if (_useAudioSyncTrm) _attachSoundTo = AudioSync::Transform;
}

void PlaySound::Start() {
  if (PlayOnStart) Play(false, 0.0f);
}

void PlaySound::Play(bool fit, float fitDuration) {
  PlayOptions options;
  options.fit = fit;
  options.fitDuration = fitDuration;
  if (engine::Transform* attach = _attachSoundTo.Get()) {
    AudioEventExt::PoolPlay(_audioEvent, attach->Position(), attach, options);
  } else {
    AudioEventExt::PoolPlay(_audioEvent, GetTransform().Position(), nullptr, options);
  }
}

void PlaySound::Describe(engine::assets::TypeDescription<PlaySound>& d) {
  d.Field("PlayOnStart", &PlaySound::PlayOnStart)
      .Field("_audioEvent", &PlaySound::_audioEvent)
      .Field("_useAudioSyncTrm", &PlaySound::_useAudioSyncTrm)
      .Field("_attachSoundTo", &PlaySound::_attachSoundTo);
}

}  // namespace Audio
