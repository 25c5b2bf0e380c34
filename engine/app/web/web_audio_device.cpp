#include "engine/app/web/web_audio_device.h"

#include <emscripten/emscripten.h>

#include "engine/audio/mixer.h"

namespace engine::app::web {

namespace {
// The device the page's bridge calls; set while one exists.
WebAudioDevice* current = nullptr;
}  // namespace

WebAudioDevice::WebAudioDevice() {
  voices_.reserve(audio::kUsualVoices);
  incoming_.reserve(audio::kUsualVoices);
  current = this;
}

WebAudioDevice::~WebAudioDevice() {
  if (current == this) current = nullptr;
}

void WebAudioDevice::Submit(std::span<const audio::Voice> voices, std::uint64_t sequence) {
  incoming_.assign(voices.begin(), voices.end());
  audio::CarryMixState(voices_, incoming_);
  voices_.swap(incoming_);
  // Only the newest voices are read from now on.
  released_ = sequence;
}

const float* WebAudioDevice::Fill(std::size_t frames) {
  block_.resize(frames * audio::kOutputChannels);
  audio::MixVoices(voices_, block_.data(), frames);
  return block_.data();
}

}  // namespace engine::app::web

// Called by the page's audio bridge (pre.js) for each block it plays.
extern "C" EMSCRIPTEN_KEEPALIVE const float* spellpath_audio_fill(int frames) {
  using engine::app::web::current;
  if (current == nullptr || frames <= 0) return nullptr;
  return current->Fill(static_cast<std::size_t>(frames));
}
