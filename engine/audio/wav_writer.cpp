/*
 * Builds a complete WAV image in memory, a 44-byte header followed by interleaved 16-bit samples,
 * and writes it to disk in one go.
 */
#include "engine/audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"

namespace engine::audio {

namespace {

// Writes the lowest byte first, as RIFF requires: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
  const auto channels = static_cast<std::uint32_t>(clip.Channels());
  const auto rate = static_cast<std::uint32_t>(clip.Frequency());
  const std::size_t values = clip.Samples() * channels;
  const auto dataBytes = static_cast<std::uint32_t>(values * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36 plus the data.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2);  // integer PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  Put(out, rate * channels * 2, 4);
  Put(out, channels * 2, 2);
  Put(out, 16, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (std::size_t i = 0; i < values; ++i) {
    const float v = std::clamp(clip.Data()[i], -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 rounds to
    // 16384.
    const auto s = static_cast<std::int16_t>(std::lround(v * 32767.0f));
    Put(out, static_cast<std::uint16_t>(s), 2);
  }
  return out;
}

bool WriteWav(const AudioClip& clip, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodeWav(clip);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open also leaves the stream in a failed state, so this one test covers opening and
  // writing.
  if (!file) {
    Log::Error("WriteWav:: cannot write \"" + path + "\"; the sound was not saved");
    return false;
  }
  return true;
}

}  // namespace engine::audio
