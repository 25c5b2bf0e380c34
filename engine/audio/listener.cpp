/*
 * Keeps one process-wide volume in a function-local static that starts at 1 and is clamped before
 * it is stored.
 */
#include "engine/audio/listener.h"

#include <algorithm>

namespace engine::audio {

namespace {
float& GlobalVolume() {
  static float volume = 1.0f;
  return volume;
}
}  // namespace

float Listener::Volume() {
  return GlobalVolume();
}

void Listener::SetVolume(float volume) {
  GlobalVolume() = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine::audio
