#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audio/voice.h"

namespace engine::audio {

// How many sources a busy level plays at once at most, in practice: the audio system and the
// devices keep room for that many from the start, so a fight's first big moment allocates nothing.
inline constexpr std::size_t kUsualVoices = 512;

// Where the mixed sound goes. The audio system decides on the game thread where every source is
// and whether it still plays; a device only hears about it: at the end of each frame it receives
// the voices, numbered by an increasing sequence. So the sound card's timing never changes what
// the game sees, and every device reports the same "is playing" and clip ends.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Output frames per second.
  virtual int SampleRate() const noexcept = 0;
  // Game thread, once per frame.
  virtual void Submit(std::span<const Voice> voices, std::uint64_t sequence) = 0;
  // Every snapshot numbered below this is no longer read, so clips only they named may go.
  virtual std::uint64_t ReleasedBefore() const noexcept = 0;
};

}  // namespace engine::audio
