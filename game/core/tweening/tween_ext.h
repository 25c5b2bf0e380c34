#pragma once

#include <string>

#include "engine/math/math.h"
#include "game/core/tweening/tween_type.h"

namespace Tweening {

// The interpolations the two-state tweeners share.
//
// - `Lerp`: current + (target - current) * t, t clamped to [0, 1].
// - `MoveTowards`: t is a largest step (a distance, not a fraction): the target itself once it
//   is within t.
// - `InOutBack` (vectors only): the back-ease-in-out curve per component.
// Other types throw `engine::Error` ("not implemented"), which the update passes log; content
// never gets that far, since each tweener's type field is checked when it loads.
class TweenExt {
 public:
  // Checks for a content field of a tweener: what is wrong with a type it cannot play (empty when
  // it can), for tweeners of single numbers and of vectors.
  static std::string NumberTypeProblem(const TweenType& type);
  static std::string VectorTypeProblem(const TweenType& type);

  static float DoOperation(TweenType type, float current, float target, float t);
  static engine::Vector3 DoOperation(TweenType type, const engine::Vector3& start,
                                     const engine::Vector3& end, float t);

  // Back ease in and out with overshoot 2.5949095 (1.70158 x 1.525); t above 1 counts as 1.
  static float BackEaseInOut(float start, float end, float t);
  static engine::Vector3 BackEaseInOut(const engine::Vector3& start, const engine::Vector3& end,
                                       float t);

  static float MoveTowards(float current, float target, float maxDelta);
  static engine::Vector3 MoveTowards(const engine::Vector3& current, const engine::Vector3& target,
                                     float maxDistance);
};

}  // namespace Tweening
