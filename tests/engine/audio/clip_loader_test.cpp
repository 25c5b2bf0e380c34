/*
 * Checks the way from encoded bytes or a file path to an audio clip. Good input is covered by a
 * WAV encoded and decoded again and by a music file from the game's assets. Bad input must give a
 * null clip and one logged error that names the file, so callers can carry on without sound.
 */
#include "engine/audio/clip_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/wav_writer.h"
#include "engine/core/log.h"

namespace {

using engine::LogLevel;
using engine::audio::AudioClip;
using engine::audio::DecodeAudioClip;
using Bytes = std::vector<std::uint8_t>;

TEST(ClipLoader, WavRoundTripKeepsRateChannelsAndSamples) {
  for (int channels : {1, 2}) {
    std::vector<float> samples;
    // Samples are interleaved, so stereo needs 400 values for the same 200 frames; Samples() below
    // counts frames and is 200 in both cases.
    for (int i = 0; i < 200 * channels; ++i)
      samples.push_back(static_cast<float>(i % 50) / 50.0f - 0.5f);
    const AudioClip clip("tone", 22050, channels, samples);
    const auto decoded = DecodeAudioClip("tone.wav", engine::audio::EncodeWav(clip));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Frequency(), 22050);
    EXPECT_EQ(decoded->Channels(), channels);
    ASSERT_EQ(decoded->Samples(), 200u);
    // The comparison leaves room for rounding in the stored format.
    for (std::size_t i = 0; i < samples.size(); ++i)
      ASSERT_NEAR(decoded->Data()[i], samples[i], 1.0f / 16000.0f) << "sample " << i;
  }
}

TEST(ClipLoader, DecodesTheGamesOggVorbisMusic) {
  const char* assets = std::getenv("SPELLPATH_ASSETS");
  // Stops the test when the variable is not set, since building a string from a null pointer is
  // undefined.
  ASSERT_NE(assets, nullptr);
  const auto clip =
      engine::audio::LoadAudioClip(std::string(assets) + "/audio/music/lobby_loop.ogg");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_NEAR(clip->Length(), 8.0f, 0.05f);
}

TEST(ClipLoader, BadFilesAreErrorsNamingThemAndPlaySilence) {
  const AudioClip clip("tone", 8000, 1, std::vector<float>(800, 0.25f));
  Bytes truncatedWav = engine::audio::EncodeWav(clip);
  // A plain WAV header takes 44 bytes, so the cut falls inside it.
  truncatedWav.resize(30);
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"unknown format", {'M', 'T', 'h', 'd', 0, 0, 0, 6}},
      {"truncated WAV", truncatedWav},
      {"damaged Ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps the expected count at one.
    engine::ScopedLogCapture log;
    EXPECT_EQ(DecodeAudioClip("sfx/broken.wav", c.bytes), nullptr) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error, "\"sfx/broken.wav\""), 1) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error, "plays silence"), 1) << c.what;
  }
  engine::ScopedLogCapture log;
  EXPECT_EQ(engine::audio::LoadAudioClip("no/such/file.ogg"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "\"no/such/file.ogg\": no such file"), 1);
}

}  // namespace
