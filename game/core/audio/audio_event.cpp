/*
 * Ties the settings that all audio events share to the names they have in content, so a member can
 * be renamed here only while its string stays.
 */
#include "game/core/audio/audio_event.h"

namespace Audio {

void AudioEvent::Describe(engine::assets::TypeDescription<AudioEvent>& d) {
  d.Field("_delayBeforePlaying", &AudioEvent::_delayBeforePlaying)
      .Field("_fadeOutDuration", &AudioEvent::_fadeOutDuration)
      .Field("_randomSampleTime", &AudioEvent::_randomSampleTime)
      .Field("_isLooping", &AudioEvent::_isLooping)
      .Field("_priority", &AudioEvent::_priority)
      .Field("_spatialBlend", &AudioEvent::_spatialBlend)
      .Field("_audioMixerGroup", &AudioEvent::_audioMixerGroup);
}

}  // namespace Audio
