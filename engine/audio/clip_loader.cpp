#include "engine/audio/clip_loader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine::audio {

namespace {

struct Decoded {
  int frequency = 0;
  int channels = 0;
  std::vector<float> samples;
};

// The length is compared first, so input shorter than the magic, empty included, gives false
// without being read.
bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
  const std::size_t n = std::strlen(magic);
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

std::uint32_t ReadLittle(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i)
    value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// One sample of the data chunk as a float in [-1, 1]: unsigned 8-bit, signed 16, 24 or 32-bit
// integers, or 32 or 64-bit floats.
float ReadSample(std::span<const std::uint8_t> bytes, std::size_t at, int bits, bool isFloat) {
  if (isFloat) {
    if (bits == 32) {
      float value = 0.0f;
      std::memcpy(&value, bytes.data() + at, sizeof value);
      return value;
    }
    double value = 0.0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return static_cast<float>(value);
  }
  if (bits == 8) return (static_cast<float>(bytes[at]) - 128.0f) / 128.0f;
  const auto size = static_cast<std::size_t>(bits / 8);
  // Sign-extended from the sample's top bit by shifting it to the top of 32 bits.
  const auto raw = static_cast<std::int32_t>(ReadLittle(bytes, at, size) << (32 - bits));
  return static_cast<float>(raw) / 2147483648.0f;
}

Result<Decoded> DecodeWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return Failure{"damaged WAV data (no WAVE header)"};
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::span<const std::uint8_t> data;
  bool hasData = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = ReadLittle(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    const std::size_t kept = std::min<std::size_t>(size, bytes.size() - body);
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
      if (kept < 16) return Failure{"damaged WAV data (short format chunk)"};
      format = static_cast<int>(ReadLittle(bytes, body, 2));
      channels = static_cast<int>(ReadLittle(bytes, body + 2, 2));
      rate = static_cast<int>(ReadLittle(bytes, body + 4, 4));
      bits = static_cast<int>(ReadLittle(bytes, body + 14, 2));
      // The extensible header names the real format in the first bytes of its sub-format.
      if (format == 0xFFFE && kept >= 26)
        format = static_cast<int>(ReadLittle(bytes, body + 24, 2));
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      // A data chunk cut short (a file cut off while written) plays what it holds.
      data = bytes.subspan(body, kept);
      hasData = true;
    }
    at = body + size + (size & 1u);
  }
  if (channels < 1 || rate <= 0) return Failure{"damaged WAV data (no format chunk)"};
  if (!hasData) return Failure{"damaged WAV data (no data chunk)"};
  const bool isFloat = format == 3;
  const bool supported = (format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
                         (isFloat && (bits == 32 || bits == 64));
  if (!supported)
    return Failure{"unsupported WAV format (format " + std::to_string(format) + ", " +
                   std::to_string(bits) + " bits)"};
  const int kept = std::min(channels, AudioClip::kMaxChannels);
  const auto sampleBytes = static_cast<std::size_t>(bits / 8);
  const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(channels);
  const std::size_t frames = data.size() / frameBytes;
  Decoded out{rate, kept, {}};
  const auto outChannels = static_cast<std::size_t>(kept);
  out.samples.assign(frames * outChannels, 0.0f);
  // Source channel c goes to output channel c % kept, each output the mean of its sources.
  std::vector<float> share(outChannels, 0.0f);
  for (std::size_t c = 0; c < static_cast<std::size_t>(channels); ++c)
    share[c % outChannels] += 1.0f;
  for (std::size_t f = 0; f < frames; ++f) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(channels); ++c)
      out.samples[f * outChannels + c % outChannels] +=
          ReadSample(data, f * frameBytes + c * sampleBytes, bits, isFloat) /
          share[c % outChannels];
  }
  return out;
}

Result<Decoded> DecodeVorbis(std::span<const std::uint8_t> bytes) {
  int channels = 0;
  int rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &rate, &pcm);
  std::unique_ptr<short, void (*)(void*)> owned(pcm, std::free);
  if (frames < 0 || pcm == nullptr || channels < 1 || rate <= 0)
    return Failure{"damaged Ogg Vorbis data"};
  const int kept = std::min(channels, AudioClip::kMaxChannels);
  Decoded out{rate, kept, {}};
  const auto stride = static_cast<std::size_t>(channels);
  out.samples.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(kept));
  for (std::size_t f = 0; f < static_cast<std::size_t>(frames); ++f) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(kept); ++c)
      out.samples.push_back(pcm[f * stride + c] / 32768.0f);
  }
  return out;
}

}  // namespace

Result<ClipPtr> DecodeAudioClip(const std::string& name, std::span<const std::uint8_t> bytes) {
  auto fail = [&name](const std::string& reason) {
    return Failure{"AudioClip:: cannot load \"" + name + "\": " + reason};
  };
  if (bytes.empty()) return fail("the file is empty");
  const bool wav = StartsWith(bytes, "RIFF");
  if (!wav && !StartsWith(bytes, "OggS")) return fail("neither WAV nor Ogg Vorbis data");
  Result<Decoded> decoded = wav ? DecodeWav(bytes) : DecodeVorbis(bytes);
  if (!decoded) return fail(decoded.Error());
  if (decoded->frequency <= 0 || decoded->channels < 1)
    return fail("no sample rate or channels in the header");
  return ClipPtr(std::make_shared<const AudioClip>(name, decoded->frequency, decoded->channels,
                                                   std::move(decoded->samples)));
}

Result<ClipPtr> LoadAudioClip(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Failure{"AudioClip:: cannot load \"" + path + "\": no such file"};
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  return DecodeAudioClip(path, bytes);
}

}  // namespace engine::audio
