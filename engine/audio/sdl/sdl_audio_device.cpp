#include "engine/audio/sdl/sdl_audio_device.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/quiet_stderr.h"

namespace engine::audio {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  std::string problem;
  {
    // The sound systems SDL tries print their own lines when there is no card; one line of ours
    // says what it means instead.
    const QuietStderr quiet;
    problem = device->Start();
  }
  if (problem.empty()) return device;
  Log::Warning("AudioDevice:: sound is off (" + problem + "); the game plays silent");
  return nullptr;
}

std::string SdlAudioDevice::Start() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return std::string("no sound system: ") + SDL_GetError();
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = kOutputChannels;
  want.samples = 512;
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    std::string problem = std::string("no sound output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return problem;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return {};
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioDevice::Submit(std::span<const Voice> voices, std::uint64_t sequence) {
  auto& back = buffers_[static_cast<std::size_t>(back_)];
  back.assign(voices.begin(), voices.end());
  sequences_[static_cast<std::size_t>(back_)] = sequence;
  std::lock_guard lock(mutex_);
  std::swap(back_, ready_);
  fresh_ = true;
}

void SdlAudioDevice::Callback(void* device, std::uint8_t* stream, int bytes) {
  const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kOutputChannels);
  static_cast<SdlAudioDevice*>(device)->Fill(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioDevice::Fill(float* out, std::size_t frames) {
  {
    std::lock_guard lock(mutex_);
    if (fresh_) {
      auto& ready = buffers_[static_cast<std::size_t>(ready_)];
      CarryMixState(buffers_[static_cast<std::size_t>(front_)], ready);
      std::swap(front_, ready_);
      fresh_ = false;
      released_.store(sequences_[static_cast<std::size_t>(front_)]);
    }
  }
  MixVoices(buffers_[static_cast<std::size_t>(front_)], out, frames);
}

std::unique_ptr<AudioDevice> OpenDefaultAudioDevice() {
  if (auto device = SdlAudioDevice::Open()) return device;
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine::audio
