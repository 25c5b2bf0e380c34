#include "engine/audio/clip_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/wav_writer.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::DecodeAudioClip;
using Bytes = std::vector<std::uint8_t>;

TEST(ClipLoader, WavRoundTripKeepsRateChannelsAndSamples) {
  for (int channels : {1, 2}) {
    std::vector<float> samples;
    for (int i = 0; i < 200 * channels; ++i)
      samples.push_back(static_cast<float>(i % 50) / 50.0f - 0.5f);
    const AudioClip clip("tone", 22050, channels, samples);
    const auto result = DecodeAudioClip("tone.wav", engine::audio::EncodeWav(clip));
    ASSERT_TRUE(result) << result.Error();
    const engine::audio::ClipPtr& decoded = *result;
    EXPECT_EQ(decoded->Frequency(), 22050);
    EXPECT_EQ(decoded->Channels(), channels);
    ASSERT_EQ(decoded->Samples(), 200u);
    for (std::size_t i = 0; i < samples.size(); ++i)
      ASSERT_NEAR(decoded->Data()[i], samples[i], 1.0f / 16000.0f) << "sample " << i;
  }
}

TEST(ClipLoader, DecodesTheGamesOggVorbisMusic) {
  const char* assets = std::getenv("SPELLPATH_ASSETS");
  ASSERT_NE(assets, nullptr);
  const auto result =
      engine::audio::LoadAudioClip(std::string(assets) + "/audio/music/lobby_loop.ogg");
  ASSERT_TRUE(result) << result.Error();
  const engine::audio::ClipPtr& clip = *result;
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_NEAR(clip->Length(), 8.0f, 0.05f);
}

TEST(ClipLoader, BadFilesFailWithAnErrorNamingThem) {
  const AudioClip clip("tone", 8000, 1, std::vector<float>(800, 0.25f));
  Bytes truncatedWav = engine::audio::EncodeWav(clip);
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
    const auto decoded = DecodeAudioClip("sfx/broken.wav", c.bytes);
    ASSERT_FALSE(decoded) << c.what;
    EXPECT_NE(decoded.Error().find("\"sfx/broken.wav\""), std::string::npos) << c.what;
  }
  const auto missing = engine::audio::LoadAudioClip("no/such/file.ogg");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().find("\"no/such/file.ogg\": no such file"), std::string::npos);
}

}  // namespace
