#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine::audio {

// One play that reached the device: which clip, in which frame, how loud and how fast. The clip's
// name is kept by the device, so recording a play allocates nothing once that clip was played.
struct PlayedSound {
  std::string_view clip;
  std::int64_t frame = 0;
  float gainLeft = 0.0f;
  float gainRight = 0.0f;
  double step = 0.0;
};

// The device of headless runs: plays nothing and records the plays it is sent, so tests can ask
// what the game played. Playback timing is the audio system's, exactly as with a real device.
// The record keeps the last `kKeptPlays` plays at least (older ones go, half of the record at a
// time), so an hours-long headless run neither grows nor allocates for it. The clips' names are
// kept in blocks made with the device, so the first play of a clip allocates nothing either
// (until names beyond the first `kNameBlock` characters of them need a new block).
class NullAudioDevice final : public AudioDevice {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr std::size_t kKeptPlays = 1024;
  static constexpr std::size_t kNameBlock = 16 * 1024;

  NullAudioDevice();

  int SampleRate() const noexcept override { return kSampleRate; }
  void Submit(std::span<const Voice> voices, std::uint64_t sequence) override;
  std::uint64_t ReleasedBefore() const noexcept override { return released_; }

  const std::vector<PlayedSound>& Plays() const noexcept { return plays_; }
  // The voices of the last frame, by slot.
  const std::vector<Voice>& Voices() const noexcept { return voices_; }
  void ClearPlays() { plays_.clear(); }

 private:
  // The device's copy of `name`, made on its first play.
  std::string_view KeptName(std::string_view name);

  std::vector<PlayedSound> plays_;
  std::vector<std::string_view> clipNames_;  // into the blocks, in order of first play
  std::vector<std::unique_ptr<char[]>> nameBlocks_;
  char* nameEnd_ = nullptr;  // where the next name goes in the last block
  std::size_t nameRoom_ = 0;
  std::vector<Voice> voices_;
  std::uint64_t released_ = 0;
};

}  // namespace engine::audio
