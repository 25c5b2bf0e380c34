#include "game/core/audio/simple_audio_event.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/core/audio/audio_object.h"

namespace Audio::Events {

using engine::audio::AudioSource;

void SimpleAudioEvent::SetupSource(AudioSource& source) const {
  source.SetLoop(_isLooping);
  source.SetPriority(_priority);
  source.SetOutputGroup(_audioMixerGroup);
  source.SetSpatialBlend(_spatialBlend);
  source.SetPitch(engine::Random::Range(Pitch.Min(), Pitch.Max()));
}

int SimpleAudioEvent::Setup(AudioSource& source, int nonRepeatIndex) const {
  if (Clips.empty()) {
    source.SetClip(nullptr);
    return -1;
  }
  SetupSource(source);
  int chosen = 0;
  int result = -1;
  if (Clips.size() > 1) {
    // A draw among the clips other than the one to skip, in their order.
    const int count = static_cast<int>(Clips.size());
    const bool skips = nonRepeatIndex >= 0 && nonRepeatIndex < count;
    chosen = engine::Random::Range(0, skips ? count - 1 : count);
    if (skips && chosen >= nonRepeatIndex) ++chosen;
    result = chosen;
  }
  const engine::audio::ClipPtr& clip = Clips[static_cast<std::size_t>(chosen)];
  source.SetClip(clip);
  std::int64_t sample = 0;
  if (_randomSampleTime && clip && clip->Samples() > 0)
    sample = engine::Random::Range(0, static_cast<int>(clip->Samples()));
  source.SetTimeSamples(sample);
  return result;
}

int SimpleAudioEvent::Setup(AudioObject& audioObject, int nonRepeatIndex) const {
  AudioSource* source = audioObject.MimicSource();
  return source != nullptr ? Setup(*source, nonRepeatIndex) : -1;
}

void SimpleAudioEvent::PlayExact(AudioSource& source, int index) const {
  SetupSource(source);
  const auto count = static_cast<int>(Clips.size());
  // An index outside the list falls back to clip 0.
  const int chosen = index >= 0 && index < count ? index : 0;
  source.SetClip(count > 0 ? Clips[static_cast<std::size_t>(chosen)] : nullptr);
  source.SetTimeSamples(0);
  source.Play();
}

void SimpleAudioEvent::Stop(AudioSource& source) const {
  source.Stop();
}

float SimpleAudioEvent::SampleVolume() const {
  return Volume.Roll();
}

float SimpleAudioEvent::TotalLength() const {
  float total = 0.0f;
  for (const engine::audio::ClipPtr& clip : Clips) {
    if (clip) total += clip->Length();
  }
  return total;
}

void SimpleAudioEvent::Describe(engine::assets::TypeDescription<SimpleAudioEvent>& d) {
  d.Inherit<AudioEvent>()
      .Field("Clips", &SimpleAudioEvent::Clips)
      .Field("Volume", &SimpleAudioEvent::Volume)
      .Field("Pitch", &SimpleAudioEvent::Pitch);
}

}  // namespace Audio::Events
