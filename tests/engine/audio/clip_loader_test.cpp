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

// A RIFF WAVE file of the given format tag, sample size and channels around `data`, with an
// unknown chunk before the data (readers skip what they do not know).
Bytes Wav(int format, int bits, int channels, const Bytes& data) {
  Bytes out;
  const auto put = [&out](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
      out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  const auto tag = [&out](const char* text) { out.insert(out.end(), text, text + 4); };
  tag("RIFF");
  put(0, 4);
  tag("WAVE");
  tag("fmt ");
  put(format == 0xFFFE ? 40 : 16, 4);
  put(static_cast<std::uint32_t>(format), 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(8000, 4);
  put(static_cast<std::uint32_t>(8000 * channels * bits / 8), 4);
  put(static_cast<std::uint32_t>(channels * bits / 8), 2);
  put(static_cast<std::uint32_t>(bits), 2);
  if (format == 0xFFFE) {
    put(22, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    put(0, 4);
    put(1, 2);  // the sub-format: PCM
    out.insert(out.end(), 14, 0);
  }
  tag("LIST");
  put(3, 4);
  out.insert(out.end(), {1, 2, 3, 0});  // odd sizes are padded
  tag("data");
  put(static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

TEST(ClipLoader, WavSampleFormatsDecodeToTheSameLevels) {
  const struct {
    const char* what;
    Bytes wav;
    int channels;
    std::vector<float> samples;
  } cases[] = {
      {"8-bit", Wav(1, 8, 1, {128, 192, 64}), 1, {0.0f, 0.5f, -0.5f}},
      {"24-bit", Wav(1, 24, 1, {0, 0, 0x40, 0, 0, 0xC0}), 1, {0.5f, -0.5f}},
      {"32-bit float", Wav(3, 32, 1, {0, 0, 0, 0x3F, 0, 0, 0x80, 0xBE}), 1, {0.5f, -0.25f}},
      {"extensible 16-bit stereo", Wav(0xFFFE, 16, 2, {0, 0x40, 0, 0xC0}), 2, {0.5f, -0.5f}},
      // Four channels to stereo: each side the mean of every other channel.
      {"four channels", Wav(1, 16, 4, {0, 0x40, 0, 0x20, 0, 0, 0, 0xE0}), 2, {0.25f, 0.0f}},
  };
  for (const auto& c : cases) {
    const auto decoded = DecodeAudioClip("format.wav", c.wav);
    ASSERT_TRUE(decoded) << c.what << ": " << decoded.Error();
    EXPECT_EQ((*decoded)->Frequency(), 8000) << c.what;
    EXPECT_EQ((*decoded)->Channels(), c.channels) << c.what;
    ASSERT_EQ((*decoded)->Samples() * static_cast<std::size_t>(c.channels), c.samples.size())
        << c.what;
    for (std::size_t i = 0; i < c.samples.size(); ++i)
      EXPECT_NEAR((*decoded)->Data()[i], c.samples[i], 1e-4f) << c.what << " sample " << i;
  }
  const auto adpcm = DecodeAudioClip("adpcm.wav", Wav(2, 4, 1, {1, 2, 3, 4}));
  ASSERT_FALSE(adpcm);
  EXPECT_NE(adpcm.Error().find("unsupported WAV format"), std::string::npos) << adpcm.Error();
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
