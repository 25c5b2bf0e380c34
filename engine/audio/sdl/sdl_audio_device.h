#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine::audio {

// The sound card, through SDL's audio device, with our own mixer in its callback.
//
// The game thread and the callback share three voice buffers: the game fills its own, then
// under the lock swaps it with the "ready" one (an index swap); the callback, under the lock,
// takes the ready one if it is newer, carrying its own cursors over (a copy of a few numbers per
// voice), then mixes without the lock. Buffers grow on the game thread only, so the callback
// never allocates.
class SdlAudioDevice final : public AudioDevice {
 public:
  // Opens the default output as 48 kHz float stereo (the rate may come back different; the
  // mixer follows it). Null when there is no sound output, logged as one warning that sound is
  // off (the sound systems' own complaints are kept quiet): the caller then runs silent on a
  // null device.
  static std::unique_ptr<SdlAudioDevice> Open();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
  ~SdlAudioDevice() override;

  int SampleRate() const noexcept override { return rate_; }
  void Submit(std::span<const Voice> voices, std::uint64_t sequence) override;
  std::uint64_t ReleasedBefore() const noexcept override { return released_.load(); }

 private:
  SdlAudioDevice() = default;
  // Opens the output; what failed, or empty.
  std::string Start();
  static void Callback(void* device, std::uint8_t* stream, int bytes);
  void Fill(float* out, std::size_t frames);

  std::mutex mutex_;
  std::array<std::vector<Voice>, 3> buffers_;
  std::array<std::uint64_t, 3> sequences_{};
  int back_ = 0;
  int ready_ = 1;
  int front_ = 2;
  bool fresh_ = false;
  std::atomic<std::uint64_t> released_{0};
  std::uint32_t device_ = 0;
  int rate_ = 48000;
};

// The sound card if there is one, else a null device (the failure is logged by `Open`).
std::unique_ptr<AudioDevice> OpenDefaultAudioDevice();

}  // namespace engine::audio
