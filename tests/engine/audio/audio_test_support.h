#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace testing_support {

// Binary fractions, so that cursors land on exact frames: 16 clip frames per frame at pitch 1.
constexpr int kClipRate = 1024;
constexpr float kAudioFrame = 1.0f / 64.0f;

// A mono clip of `seconds` at kClipRate whose frame i holds i / frames.
inline engine::audio::ClipPtr RampClip(const std::string& name, float seconds) {
  const auto frames = static_cast<std::size_t>(seconds * kClipRate);
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i)
    samples[i] = static_cast<float>(i) / static_cast<float>(frames);
  return std::make_shared<const engine::audio::AudioClip>(name, kClipRate, 1, std::move(samples));
}

}  // namespace testing_support
