#pragma once

#include <cstdint>

namespace engine::audio {

class AudioClip;

// What the mixer plays for one source, as the game thread sees it at the end of a frame. Voices
// travel to the mixer by value, slot by slot: slot i is the same source from one frame to the
// next until it is released. The mixer keeps its own cursor per slot so that playback stays
// smooth between frames, and jumps to the game's cursor only when `playId` changes (a new play
// or a seek).
struct Voice {
  // Kept alive by the audio system until the device reports that it no longer reads it.
  const AudioClip* clip = nullptr;
  std::uint64_t playId = 0;
  double cursor = 0.0;  // in clip frames
  // Clip frames per output frame: pitch x clip rate / output rate. Zero holds (and is silent).
  double step = 0.0;
  float gainLeft = 0.0f;
  float gainRight = 0.0f;
  bool loop = false;
  bool playing = false;

  // The mixer's own state of this slot.
  double mixCursor = 0.0;
  std::uint64_t mixPlayId = 0;
  bool mixEnded = false;
};

}  // namespace engine::audio
