#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/audio/audio_mixer_group.h"

namespace engine::audio {
class AudioSource;
}

namespace Audio {

class AudioObject;

// What kind of sound an event is; kept in the content, not read by the audio layer.
enum class AudioEventType { Sound = 0, Music = 1, Ambient = 2, Speech = 3 };

// A sound of the game as a configuration asset: it knows its clips and how to set up a source to
// play them. Code plays one with `AudioEventExt::PoolPlay`. Events are shared, so the operations
// are const (a scratch list of the concrete event is the only thing they change).
class AudioEvent : public engine::assets::Asset {
 public:
  float SpatialBlend() const noexcept { return _spatialBlend; }
  bool IsLooping() const noexcept { return _isLooping; }
  const engine::audio::AudioMixerGroup* AudioMixerGroup() const noexcept {
    return _audioMixerGroup;
  }
  float DelayBeforePlaying() const noexcept { return _delayBeforePlaying; }
  float FadeOutDuration() const noexcept { return _fadeOutDuration; }

  virtual float VolumeModifier() const { return 1.0f; }
  // Seconds of all its clips together.
  virtual float TotalLength() const = 0;
  // Sets the source up for one play and chooses its clip, never `nonRepeatIndex` when there is
  // another; returns the chosen index when there was a choice, else -1.
  virtual int Setup(AudioObject& audioObject, int nonRepeatIndex) const = 0;
  virtual int Setup(engine::audio::AudioSource& source, int nonRepeatIndex) const = 0;
  // Sets the source up and plays clip `index` from its start at once.
  virtual void PlayExact(engine::audio::AudioSource& source, int index) const = 0;
  virtual void Stop(engine::audio::AudioSource& source) const = 0;
  virtual float SampleVolume() const = 0;

  static void Describe(engine::assets::TypeDescription<AudioEvent>& d);

 protected:
  float _delayBeforePlaying = 0.0f;
  float _fadeOutDuration = 0.1f;
  bool _randomSampleTime = false;
  bool _isLooping = false;
  int _priority = 128;
  float _spatialBlend = 0.0f;
  const engine::audio::AudioMixerGroup* _audioMixerGroup = nullptr;
};

}  // namespace Audio

template <>
struct engine::assets::EnumNames<Audio::AudioEventType> {
  static constexpr EnumEntry<Audio::AudioEventType> kEntries[] = {
      {"Sound", Audio::AudioEventType::Sound},
      {"Music", Audio::AudioEventType::Music},
      {"Ambient", Audio::AudioEventType::Ambient},
      {"Speech", Audio::AudioEventType::Speech}};
  static std::span<const EnumEntry<Audio::AudioEventType>> Entries() { return kEntries; }
};
