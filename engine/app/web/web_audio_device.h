#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine::app::web {

// The browser's sound output: the page's Web Audio bridge asks for the next block of samples on
// the page's own thread, between frames, and gets it from our mixer. So there is one thread and
// no lock: the voices of the last frame are the ones mixed. Browsers allow sound only after the
// player has touched the page; until then nothing is mixed, and the game plays on unheard.
class WebAudioDevice final : public audio::AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;

  // The device the page's bridge feeds from; one at a time.
  WebAudioDevice();
  WebAudioDevice(const WebAudioDevice&) = delete;
  WebAudioDevice& operator=(const WebAudioDevice&) = delete;
  ~WebAudioDevice() override;

  int SampleRate() const noexcept override { return kSampleRate; }
  void Submit(std::span<const audio::Voice> voices, std::uint64_t sequence) override;
  std::uint64_t ReleasedBefore() const noexcept override { return released_; }

  // The next `frames` interleaved stereo frames, mixed; valid until the next call.
  const float* Fill(std::size_t frames);

 private:
  std::vector<audio::Voice> voices_;
  std::vector<audio::Voice> incoming_;
  std::vector<float> block_;
  std::uint64_t released_ = 0;
};

}  // namespace engine::app::web
