#include "engine/audio/clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine::audio {

namespace {

struct Decoded {
  int frequency = 0;
  int channels = 0;
  std::vector<float> samples;
};

// Where a failure goes: the caller's text if it asked for one, else the log.
struct Failure {
  std::string* text;
  void operator()(const std::string& name, const std::string& reason) const {
    const std::string message = "AudioClip:: cannot load \"" + name + "\": " + reason;
    if (text != nullptr) {
      *text = message;
    } else {
      Log::Error(message + "; it plays silence");
    }
  }
};

bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
  const std::size_t n = std::strlen(magic);
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

std::optional<Decoded> DecodeWav(const std::string& name, std::span<const std::uint8_t> bytes,
                                 const Failure& fail) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec header{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &header, &buffer, &length) == nullptr) {
    fail(name, std::string("damaged WAV data (") + SDL_GetError() + ")");
    return std::nullopt;
  }
  std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buffer, SDL_FreeWAV);
  const auto channels = static_cast<Uint8>(std::min<int>(header.channels, AudioClip::kMaxChannels));
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, header.format, header.channels, header.freq, AUDIO_F32SYS, channels,
                        header.freq) < 0) {
    fail(name, std::string("unsupported WAV format (") + SDL_GetError() + ")");
    return std::nullopt;
  }
  std::vector<std::uint8_t> work(static_cast<std::size_t>(length) *
                                 static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(work.data(), wav.get(), length);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
    fail(name, std::string("WAV conversion failed (") + SDL_GetError() + ")");
    return std::nullopt;
  }
  const int bytesOut = cvt.needed != 0 ? cvt.len_cvt : static_cast<int>(length);
  Decoded out{header.freq, channels, std::vector<float>(static_cast<std::size_t>(bytesOut) / 4)};
  std::memcpy(out.samples.data(), work.data(), out.samples.size() * sizeof(float));
  return out;
}

std::optional<Decoded> DecodeVorbis(const std::string& name, std::span<const std::uint8_t> bytes,
                                    const Failure& fail) {
  int channels = 0;
  int rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &rate, &pcm);
  std::unique_ptr<short, void (*)(void*)> owned(pcm, std::free);
  if (frames < 0 || pcm == nullptr || channels < 1 || rate <= 0) {
    fail(name, "damaged Ogg Vorbis data");
    return std::nullopt;
  }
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

ClipPtr DecodeAudioClip(const std::string& name, std::span<const std::uint8_t> bytes,
                        std::string* error) {
  const Failure fail{error};
  std::optional<Decoded> decoded;
  if (StartsWith(bytes, "RIFF")) {
    decoded = DecodeWav(name, bytes, fail);
  } else if (StartsWith(bytes, "OggS")) {
    decoded = DecodeVorbis(name, bytes, fail);
  } else {
    fail(name, bytes.empty() ? "the file is empty" : "neither WAV nor Ogg Vorbis data");
  }
  if (!decoded) return nullptr;
  if (decoded->frequency <= 0 || decoded->channels < 1) {
    fail(name, "no sample rate or channels in the header");
    return nullptr;
  }
  return std::make_shared<const AudioClip>(name, decoded->frequency, decoded->channels,
                                           std::move(decoded->samples));
}

ClipPtr LoadAudioClip(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Failure{error}(path, "no such file");
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  return DecodeAudioClip(path, bytes, error);
}

}  // namespace engine::audio
