/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * slopes. The search relies on the keys being in time order.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>

namespace engine::tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys that share a time keep their given order.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::EaseInOut(float time0, float value0, float time1, float value1) {
  return AnimationCurve({{time0, value0, 0.0f, 0.0f}, {time1, value1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float time0, float value0, float time1, float value1) {
  // Two keys at one time have no slope; 0 avoids the division.
  const float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0.0f;
  return AnimationCurve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().Time) return keys_.front().Value;
  if (time >= keys_.back().Time) return keys_.back().Value;
  // The returns above guarantee a key on both sides of time.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.Time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.Time - a.Time;
  if (span <= 0.0f) return b.Value;
  const float s = (time - a.Time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per unit of time, so span scales them to s. EaseInOut(0, 0, 1, 10) at 0.25 gives
  // 1.5625.
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.Value + (s3 - 2.0f * s2 + s) * span * a.OutTangent +
         (-2.0f * s3 + 3.0f * s2) * b.Value + (s3 - s2) * span * b.InTangent;
}

}  // namespace engine::tween
