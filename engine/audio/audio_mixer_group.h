#pragma once

#include <string>

namespace engine::audio {

// An output group a source can be routed through (music, effects...): one more volume factor on
// everything routed to it. Groups are shared assets; sources point at them.
struct AudioMixerGroup {
  std::string name;
  float volume = 1.0f;
};

}  // namespace engine::audio
