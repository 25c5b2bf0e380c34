#pragma once

#include "engine/assets/describe.h"
#include "engine/core/random.h"

namespace EditorExtensions::Data {

// A range of floats a value is drawn from, with the limits an editor's slider would allow.
struct RangedFloat {
  float MinValue = 0.0f;
  float MaxValue = 1.0f;
  float _rangeMin = 0.0f;
  float _rangeMax = 1.0f;

  RangedFloat() = default;
  RangedFloat(float min, float max, float rangeMin, float rangeMax)
      : MinValue(min), MaxValue(max), _rangeMin(rangeMin), _rangeMax(rangeMax) {}

  float Min() const noexcept { return MinValue; }
  float Max() const noexcept { return MaxValue; }
  // Uniform in [MinValue, MaxValue], both ends included, from the engine's generator.
  float Roll() const { return engine::Random::Range(MinValue, MaxValue); }

  static void Describe(engine::assets::TypeDescription<RangedFloat>& d) {
    d.Field("MinValue", &RangedFloat::MinValue).Field("MaxValue", &RangedFloat::MaxValue);
  }
};

}  // namespace EditorExtensions::Data
