#pragma once

#include "engine/assets/describe.h"

namespace EditorExtensions::Data {

// A range of floats authored as two values, with the bounds of the editor's slider beside them.
struct RangedFloat {
  RangedFloat() = default;
  RangedFloat(float min, float max, float rangeMin, float rangeMax)
      : MinValue(min), MaxValue(max), _rangeMin(rangeMin), _rangeMax(rangeMax) {}

  float Min() const { return MinValue; }
  float Max() const { return MaxValue; }
  // Drawn from the engine's generator, uniformly in [MinValue, MaxValue], both ends included.
  float Roll() const;
  // The slider bounds; nothing at run time limits the values to them.
  float RangeMin() const { return _rangeMin; }
  float RangeMax() const { return _rangeMax; }

  float MinValue = 0.0f;
  float MaxValue = 0.0f;

  // Content writes the two values: { "MinValue": 0.9, "MaxValue": 1 }.
  static void Describe(engine::assets::TypeDescription<RangedFloat>& d) {
    d.Field("MinValue", &RangedFloat::MinValue).Field("MaxValue", &RangedFloat::MaxValue);
  }

 private:
  float _rangeMin = 0.0f;
  float _rangeMax = 0.0f;
};

// A range of ints. Only the scene data sets the editor's slider bounds: the constructor takes
// them for symmetry with `RangedFloat` and keeps only the two values.
struct RangedInt {
  RangedInt() = default;
  RangedInt(int minValue, int maxValue, int /*rangeMin*/, int /*rangeMax*/)
      : MinValue(minValue), MaxValue(maxValue) {}

  int RangeMin() const { return _rangeMin; }
  int RangeMax() const { return _rangeMax; }

  int MinValue = 0;
  int MaxValue = 0;

 private:
  int _rangeMin = 0;
  int _rangeMax = 0;
};

}  // namespace EditorExtensions::Data
