#pragma once

#include <vector>

#include "engine/assets/describe.h"

namespace engine::tween {

// One key of a curve: its value at a time and the slopes leaving and entering it.
struct Keyframe {
  float Time = 0.0f;
  float Value = 0.0f;
  float InTangent = 0.0f;
  float OutTangent = 0.0f;

  static void Describe(assets::TypeDescription<Keyframe>& d) {
    d.Field("Time", &Keyframe::Time)
        .Field("Value", &Keyframe::Value)
        .Field("InTangent", &Keyframe::InTangent)
        .Field("OutTangent", &Keyframe::OutTangent);
  }
};

// A value shaped over time by keys, joined by cubic Hermite segments (each key's out-slope and
// the next key's in-slope). Before the first key and after the last the curve holds their
// values; a curve without keys is 0. Keys are sorted when a curve is made from them; content
// files list them in time order.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Flat at both ends: slow out of the first key, slow into the second.
  static AnimationCurve EaseInOut(float time0, float value0, float time1, float value1);
  static AnimationCurve Linear(float time0, float value0, float time1, float value1);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const noexcept { return keys_; }

  static void Describe(assets::TypeDescription<AnimationCurve>& d) {
    d.Field("Keys", &AnimationCurve::keys_);
  }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine::tween
