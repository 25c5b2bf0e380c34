#include "engine/audio/clip_loader.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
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

bool StartsWith(std::span<const std::uint8_t> bytes, const char* magic) {
  const std::size_t n = std::strlen(magic);
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

Result<Decoded> DecodeWav(std::span<const std::uint8_t> bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec header{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &header, &buffer, &length) == nullptr)
    return Failure{std::string("damaged WAV data (") + SDL_GetError() + ")"};
  std::unique_ptr<Uint8, void (*)(Uint8*)> wav(buffer, SDL_FreeWAV);
  const auto channels = static_cast<Uint8>(std::min<int>(header.channels, AudioClip::kMaxChannels));
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, header.format, header.channels, header.freq, AUDIO_F32SYS, channels,
                        header.freq) < 0)
    return Failure{std::string("unsupported WAV format (") + SDL_GetError() + ")"};
  std::vector<std::uint8_t> work(static_cast<std::size_t>(length) *
                                 static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(work.data(), wav.get(), length);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0)
    return Failure{std::string("WAV conversion failed (") + SDL_GetError() + ")"};
  const int bytesOut = cvt.needed != 0 ? cvt.len_cvt : static_cast<int>(length);
  Decoded out{header.freq, channels, std::vector<float>(static_cast<std::size_t>(bytesOut) / 4)};
  std::memcpy(out.samples.data(), work.data(), out.samples.size() * sizeof(float));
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
