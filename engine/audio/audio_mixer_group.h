#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"

namespace engine::audio {

// An output group sources can be routed through (music, effects...): one more volume factor on
// everything routed to it. Groups are configuration assets; sources point at them.
class AudioMixerGroup : public assets::Asset {
 public:
  float Volume = 1.0f;

  static void Describe(assets::TypeDescription<AudioMixerGroup>& d) {
    d.Field("Volume", &AudioMixerGroup::Volume);
  }
};

}  // namespace engine::audio
