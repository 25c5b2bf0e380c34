#pragma once

namespace engine::tween {

// The standard easing curves: for each family an "in" curve (slow start), an "out" curve (slow
// end) and an "in-out" curve (both, meeting at the middle). Every curve maps 0 to 0 and 1 to 1;
// Back overshoots (by the classic 1.70158), Elastic rings and Bounce bounces on the way.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween uses unless told otherwise: it starts briskly and settles softly, which suits
// interface motion best.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve's value at `t`, which is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
