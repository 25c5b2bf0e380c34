#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

namespace {

// Mixes one voice; returns false once a clip it does not loop has ended.
template <int Channels>
bool MixOne(Voice& v, float* out, std::size_t frames) {
  const float* data = v.clip->Data();
  const auto length = static_cast<double>(v.clip->Samples());
  const std::size_t last = v.clip->Samples() - 1;
  double pos = v.mixCursor;
  const double step = v.step;
  for (std::size_t i = 0; i < frames; ++i) {
    if (pos >= length) {
      if (!v.loop) {
        v.mixCursor = pos;
        return false;
      }
      pos = std::fmod(pos, length);
    }
    const auto index = static_cast<std::size_t>(pos);
    const auto frac = static_cast<float>(pos - static_cast<double>(index));
    const std::size_t next = index < last ? index + 1 : (v.loop ? 0 : index);
    float left;
    float right;
    if constexpr (Channels == 1) {
      left = right = data[index] + (data[next] - data[index]) * frac;
    } else {
      const float* a = data + index * 2;
      const float* b = data + next * 2;
      left = a[0] + (b[0] - a[0]) * frac;
      right = a[1] + (b[1] - a[1]) * frac;
    }
    out[2 * i] += left * v.gainLeft;
    out[2 * i + 1] += right * v.gainRight;
    pos += step;
  }
  v.mixCursor = pos;
  return true;
}

}  // namespace

void MixVoices(std::span<Voice> voices, float* out, std::size_t frames) {
  std::fill(out, out + frames * kOutputChannels, 0.0f);
  for (Voice& v : voices) {
    if (v.mixPlayId != v.playId) {
      v.mixPlayId = v.playId;
      v.mixCursor = v.cursor;
      v.mixEnded = false;
    }
    if (!v.playing || v.mixEnded || v.clip == nullptr || v.clip->Samples() == 0 || v.step <= 0.0)
      continue;
    const bool going =
        v.clip->Channels() == 1 ? MixOne<1>(v, out, frames) : MixOne<2>(v, out, frames);
    v.mixEnded = !going;
  }
  for (std::size_t i = 0; i < frames * kOutputChannels; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void CarryMixState(std::span<const Voice> from, std::span<Voice> to) {
  const std::size_t n = std::min(from.size(), to.size());
  for (std::size_t i = 0; i < n; ++i) {
    to[i].mixCursor = from[i].mixCursor;
    to[i].mixPlayId = from[i].mixPlayId;
    to[i].mixEnded = from[i].mixEnded;
  }
}

}  // namespace engine::audio
