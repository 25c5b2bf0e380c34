/*
 * Checks the easing curves through Evaluate, which maps a time to a progress value. The first test
 * compares chosen points with known values, the second checks the ends and the clamping of each
 * curve in the enum's range.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

namespace {

using engine::tween::Ease;
using engine::tween::Evaluate;

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// The rows can be checked against each other. An Out value at 0.5 is 1 minus the In value there,
// as with 0.125 and 0.875 for cubic, and an InOut value at 0.25 is half the In value at 0.5.
// InOutBack breaks the second rule, as it swings back further. Back and elastic curves leave the
// range 0 to 1, so results must not be clamped.
TEST(Easing, ValuesAtChosenTimes) {
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.25f, 0.0625f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, -0.0078125f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease);
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  // Covers the whole enum only while its values have no gaps and InOutBounce stays last.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    // The plain exponential 2^(10t - 10) gives about 0.001 at 0, outside this tolerance, so such
    // curves need exact ends.
    EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-5f) << "ease " << i;
    EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-5f) << "ease " << i;
    EXPECT_EQ(Evaluate(ease, -2.0f), Evaluate(ease, 0.0f)) << "ease " << i;
    EXPECT_EQ(Evaluate(ease, 3.0f), Evaluate(ease, 1.0f)) << "ease " << i;
  }
}

}  // namespace
