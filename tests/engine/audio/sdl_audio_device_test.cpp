#include "engine/audio/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "tests/engine/audio/audio_test_support.h"

namespace {

// SDL's dummy driver runs a real callback thread without a sound card, so the hand-over between
// the game thread and the callback is exercised as in the game.
TEST(SdlAudioDevice, CallbackTakesEachNewSnapshotAndReleasesTheOlderOnes) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The clip outlives the device, whose callback mixes it until the device closes.
  const auto clip = testing_support::RampClip("ramp", 1.0f);
  auto device = engine::audio::SdlAudioDevice::Open();
  ASSERT_NE(device, nullptr);
  EXPECT_GT(device->SampleRate(), 0);
  std::vector<engine::audio::Voice> voices(3);
  for (auto& v : voices) {
    v.clip = clip.get();
    v.playId = 1;
    v.step = 1.0;
    v.playing = true;
    v.gainLeft = v.gainRight = 0.5f;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::uint64_t sequence = 0;
  while (device->ReleasedBefore() < 20 && std::chrono::steady_clock::now() < deadline) {
    device->Submit(voices, ++sequence);
    voices.emplace_back(voices.front());  // buffers grow on the game thread
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_GE(device->ReleasedBefore(), 20u);
  EXPECT_LE(device->ReleasedBefore(), sequence);
}

}  // namespace
