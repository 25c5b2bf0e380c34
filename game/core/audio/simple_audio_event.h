#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_field.h"
#include "game/core/audio/audio_event.h"
#include "game/core/utility/ranged_values.h"

namespace Audio::Events {

// An event with a list of clip variations: each play draws a pitch, a clip (never the one to
// avoid, when there is another) and, if asked, a random start sample; its volume is drawn per
// play too. Draws use the engine's generator in that order.
class SimpleAudioEvent final : public AudioEvent {
 public:
  std::vector<engine::audio::ClipPtr> Clips;
  EditorExtensions::Data::RangedFloat Volume{0.95f, 1.0f, 0.0f, 1.0f};
  EditorExtensions::Data::RangedFloat Pitch{1.0f, 1.0f, 0.0f, 1.0f};

  float TotalLength() const override;
  int Setup(AudioObject& audioObject, int nonRepeatIndex) const override;
  int Setup(engine::audio::AudioSource& source, int nonRepeatIndex) const override;
  void PlayExact(engine::audio::AudioSource& source, int index) const override;
  void Stop(engine::audio::AudioSource& source) const override;
  float SampleVolume() const override;

  static void Describe(engine::assets::TypeDescription<SimpleAudioEvent>& d);

 private:
  void SetupSource(engine::audio::AudioSource& source) const;
};

}  // namespace Audio::Events
