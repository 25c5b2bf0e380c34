/*
 * Creates and edits the mono float buffers that the recipes are made of. Silence, Tone and Noise
 * return a new buffer, while the effects change one in place, so call order matters: a fade
 * applied before Mix shapes only that layer. Frames turns seconds into sample counts, and mixed
 * sums may pass 1 until Normalize rescales them.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

std::size_t Frames(float seconds) {
  return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate);
}

float Shape(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0f * kPi * phase);
    case Wave::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
    case Wave::Triangle:
      return 1.0f - 4.0f * std::abs(phase - 0.5f);
  }
  return 0.0f;
}

}  // namespace

Buffer Silence(float seconds) {
  return Buffer(Frames(seconds), 0.0f);
}

// Phase is accumulated instead of computed from the time, so the wave stays continuous while its
// frequency moves. Both frequencies must be above zero for the ratio; a slide from 420 to 160 Hz
// passes about 259 Hz halfway.
Buffer Tone(Wave wave, float seconds, float from, float to) {
  Buffer b(Frames(seconds));
  float phase = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(b.size());
    const float frequency = from * std::pow(to / from, t);
    b[i] = Shape(wave, phase);
    phase = std::fmod(phase + frequency / kRate, 1.0f);
  }
  return b;
}

Buffer Noise(float seconds, std::uint32_t seed) {
  Buffer b(Frames(seconds));
  // Zero would stay zero through the shifts and xors, so seed 0 runs as seed 1.
  std::uint32_t x = seed != 0 ? seed : 1u;
  for (float& s : b) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    s = static_cast<float>(x) / 2147483648.0f - 1.0f;
  }
  return b;
}

void Envelope(Buffer& b, float attack, float decay, float sustain, float release) {
  const float total = static_cast<float>(b.size()) / kRate;
  // In a buffer too short for all stages, the release waits for attack and decay to finish and is
  // cut off by the buffer's end.
  const float releaseAt = std::max(attack + decay, total - release);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    float level;
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    } else if (t < releaseAt) {
      level = sustain;
    } else {
      level = sustain * std::max(0.0f, 1.0f - (t - releaseAt) / std::max(release, 1e-4f));
    }
    b[i] *= level;
  }
}

void Decay(Buffer& b, float sharpness) {
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(b.size());
    // The linear factor brings the end down to zero, where a sharpness of 3 alone would still
    // leave about 5%.
    b[i] *= std::exp(-sharpness * t) * (1.0f - t);
  }
}

void LowPass(Buffer& b, float from, float to) {
  float state = 0.0f;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(b.size());
    const float cutoff = from * std::pow(to / from, t);
    const float a = 1.0f - std::exp(-2.0f * kPi * cutoff / kRate);
    state += a * (b[i] - state);
    b[i] = state;
  }
}

void Mix(Buffer& dst, const Buffer& src, float gain, float at) {
  const std::size_t start = Frames(at);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i)
    dst[start + i] += src[i] * gain;
}

void Normalize(Buffer& b, float peak) {
  float loudest = 0.0f;
  for (float s : b)
    loudest = std::max(loudest, std::abs(s));
  // A silent or empty buffer is left as it is, which avoids dividing by zero.
  if (loudest <= 0.0f) return;
  for (float& s : b)
    s *= peak / loudest;
}

float Note(int semitonesFromA4) {
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace soundgen
