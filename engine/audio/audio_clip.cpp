#include "engine/audio/audio_clip.h"
#include "engine/core/assert.h"

namespace engine::audio {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      samples_(std::move(samples)),
      frames_(0) {
  ENGINE_ASSERT(channels_ >= 1 && channels_ <= kMaxChannels, "a clip has one or two channels");
  ENGINE_ASSERT(frequency_ > 0, "a clip's sample rate is positive");
  frames_ = samples_.size() / static_cast<std::size_t>(channels_);
  samples_.resize(frames_ * static_cast<std::size_t>(channels_));
}

float AudioClip::Length() const noexcept {
  return static_cast<float>(static_cast<double>(frames_) / frequency_);
}

}  // namespace engine::audio
