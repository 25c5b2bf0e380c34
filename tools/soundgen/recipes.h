#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/synth.h"

namespace soundgen {

// One generated sound: a path under assets/audio (without extension) and its channels (one
// buffer for mono, two for stereo).
struct Sound {
  std::string path;
  std::vector<Buffer> channels;
  bool music = false;  // encoded as Ogg Vorbis
};

std::vector<Sound> AllSounds();

}  // namespace soundgen
