#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

// Decoded sound: interleaved float samples in [-1, 1], one or two channels, at the clip's own
// sample rate. Clips are immutable once made and shared (`std::shared_ptr<const AudioClip>`)
// between the sources that play them and the device that mixes them.
class AudioClip {
 public:
  static constexpr int kMaxChannels = 2;

  // `samples` holds `channels` values per frame; a trailing partial frame is dropped. Channel
  // counts outside 1..2 and non-positive rates are programming errors.
  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

  const std::string& Name() const noexcept { return name_; }
  int Frequency() const noexcept { return frequency_; }
  int Channels() const noexcept { return channels_; }
  // Length in sample frames (one value per channel each).
  std::size_t Samples() const noexcept { return frames_; }
  // Length in seconds at pitch 1.
  float Length() const noexcept;
  const float* Data() const noexcept { return samples_.data(); }

 private:
  std::string name_;
  int frequency_;
  int channels_;
  std::vector<float> samples_;
  std::size_t frames_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine::audio
