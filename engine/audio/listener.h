#pragma once

namespace engine::audio {

// The one listener every sound is heard through. Its volume scales all audio: 0 silences the
// game, 1 is full volume.
class Listener {
 public:
  static float Volume();
  // Clamped to [0, 1].
  static void SetVolume(float volume);
};

}  // namespace engine::audio
