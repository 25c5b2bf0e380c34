#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

namespace {

constexpr double kOne = 4294967296.0;
constexpr float kInvOne = 1.0f / 4294967296.0f;

struct Gains {
  float left;
  float right;
};

// Adds one frame read between `index` and `next` into `out`.
template <int Channels>
void AddFrame(const float* data, std::size_t index, std::size_t next, float frac, Gains g,
              float* out) {
  if constexpr (Channels == 1) {
    const float s = data[index] + (data[next] - data[index]) * frac;
    out[0] += s * g.left;
    out[1] += s * g.right;
  } else {
    const float* a = data + index * 2;
    const float* b = data + next * 2;
    out[0] += (a[0] + (b[0] - a[0]) * frac) * g.left;
    out[1] += (a[1] + (b[1] - a[1]) * frac) * g.right;
  }
}

// Mixes one voice; returns false once a clip it does not loop has ended. Runs of frames whose
// both neighbours lie inside the clip take the fast path; the frames at the clip's end (wrapping
// or holding the last sample) take the careful one.
template <int Channels>
bool MixOne(Voice& v, float* out, std::size_t frames) {
  const float* data = v.clip->Data();
  const auto length = static_cast<double>(v.clip->Samples());
  const std::size_t last = v.clip->Samples() - 1;
  const double step = v.step;
  const Gains gains{v.gainLeft, v.gainRight};
  double pos = v.mixCursor;
  std::size_t i = 0;
  while (i < frames) {
    if (pos >= length) {
      if (!v.loop) {
        v.mixCursor = pos;
        return false;
      }
      pos = std::fmod(pos, length);
    }
    // Frames k with pos + k * step < last have a next sample inside the clip.
    const double room = (static_cast<double>(last) - pos) / step;
    auto run = room > 0.0 ? static_cast<std::size_t>(room) : 0;
    run = std::min(run, frames - i);
    if (run > 0) {
      // 32.32 fixed point: an integer add per frame instead of a chain of double adds.
      const double base = std::floor(pos);
      auto at = static_cast<std::uint64_t>((pos - base) * kOne);
      const auto stride = static_cast<std::uint64_t>(step * kOne);
      const auto first = static_cast<std::size_t>(base);
      for (const std::size_t stop = i + run; i < stop; ++i) {
        const std::size_t index = first + static_cast<std::size_t>(at >> 32);
        const float frac = static_cast<float>(at & 0xFFFFFFFFu) * kInvOne;
        AddFrame<Channels>(data, index, index + 1, frac, gains, out + 2 * i);
        at += stride;
      }
      pos = base + static_cast<double>(at) / kOne;
    }
    if (run == 0 && i < frames) {
      const auto index = std::min(static_cast<std::size_t>(pos), last);
      const std::size_t next = index < last ? index + 1 : (v.loop ? 0 : index);
      AddFrame<Channels>(data, index, next, static_cast<float>(pos - static_cast<double>(index)),
                         gains, out + 2 * i);
      pos += step;
      ++i;
    }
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
