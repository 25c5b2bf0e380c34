/*
 * Computes easing values from a small set of "in" curves. Evaluate clamps the time to [0, 1] and
 * picks the curve; Out and InOut derive the other forms by mirroring an "in" curve, which keeps
 * the ends and the middle consistent. Bounce goes the other way: its "out" form is written out and
 * its "in" form mirrors that. Nothing here holds state.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
// InOut halves its curve, so the dip must be twice as deep to look the same: 1.70158 dips to about
// -0.1, this constant to about -0.2.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at 1, because n is d squared: at t = 1/d the first gives 1, and the
// second starts from 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In-out from an in curve: the in curve on the first half, its mirror on the second.
template <class In>
float InOut(float t, In in) {
  // With a square curve, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

template <class In>
float Out(float t, In in) {
  return 1.0f - in(1.0f - t);
}

float Power(float t, int n) {
  float r = 1.0f;
  for (int i = 0; i < n; ++i)
    r *= t;
  return r;
}

float InExpo(float t) {
  // At 0 the power is still 2^-10, about 0.001, so the start is pinned to 0.
  return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float InCirc(float t) {
  // Needs t within [-1, 1], or the root's argument turns negative; the clamp in Evaluate ensures
  // it.
  return 1.0f - std::sqrt(1.0f - t * t);
}
float InBack(float t) {
  // Negative until t reaches about 0.63, then climbs to exactly 1, as the two kBack terms cancel
  // there.
  return t * t * ((kBack + 1.0f) * t - kBack);
}
float InElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}
float InBounce(float t) {
  return 1.0f - OutBounce(1.0f - t);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto pow = [](int n) { return [n](float x) { return Power(x, n); }; };
  auto sine = [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return Out(t, sine);
    case Ease::InOutSine:
      return InOut(t, sine);
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return Out(t, pow(2));
    case Ease::InOutQuad:
      return InOut(t, pow(2));
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return Out(t, pow(3));
    case Ease::InOutCubic:
      return InOut(t, pow(3));
    case Ease::InQuart:
      return Power(t, 4);
    case Ease::OutQuart:
      return Out(t, pow(4));
    case Ease::InOutQuart:
      return InOut(t, pow(4));
    case Ease::InQuint:
      return Power(t, 5);
    case Ease::OutQuint:
      return Out(t, pow(5));
    case Ease::InOutQuint:
      return InOut(t, pow(5));
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : Out(t, InExpo);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InCirc:
      return InCirc(t);
    case Ease::OutCirc:
      return Out(t, InCirc);
    case Ease::InOutCirc:
      return InOut(t, InCirc);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(t, InBack);
    case Ease::InOutBack:
      return InOut(t, [](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); });
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return Out(t, InElastic);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace engine::tween
