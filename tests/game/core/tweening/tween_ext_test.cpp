/*
 * Pins the arithmetic of the tween helpers and of the animation curve with hand-worked values. The
 * last argument of DoOperation changes meaning with the type: a fraction clamped to 0 to 1 for
 * Lerp, the largest distance to move for MoveTowards. No world or frames are needed, since each
 * result depends only on the arguments.
 */
#include "game/core/tweening/tween_ext.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/tween/animation_curve.h"

namespace {

using engine::Vector3;
using Tweening::TweenExt;
using Tweening::TweenType;

TEST(TweenExt, NumbersLerpClampedOrMoveByAtMostAStep) {
  const struct {
    TweenType type;
    float current, target, t, expected;
  } cases[] = {
      {TweenType::Lerp, 2.0f, 6.0f, 0.25f, 3.0f},
      {TweenType::Lerp, 2.0f, 6.0f, -1.0f, 2.0f},
      {TweenType::Lerp, 2.0f, 6.0f, 3.0f, 6.0f},
      {TweenType::MoveTowards, 2.0f, 6.0f, 1.5f, 3.5f},
      {TweenType::MoveTowards, 6.0f, 2.0f, 1.5f, 4.5f},
      {TweenType::MoveTowards, 2.0f, 6.0f, 4.0f, 6.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(TweenExt::DoOperation(c.type, c.current, c.target, c.t), c.expected)
        << static_cast<int>(c.type) << " t " << c.t;
  }
  // Not every type works for every value: the back ease is refused for floats and the custom curve
  // for this vector call, by an exception instead of a fallback value.
  EXPECT_THROW(TweenExt::DoOperation(TweenType::InOutBack, 0.0f, 1.0f, 0.5f), engine::Error);
  EXPECT_THROW(TweenExt::DoOperation(TweenType::CustomCurve, Vector3(0), Vector3(1), 0.5f),
               engine::Error);
}

TEST(TweenExt, VectorsMoveByDistanceAndBackEaseOvershoots) {
  // The vector (3, 4, 0) is 5 long, so a step of 2.5 covers half of it along the straight line,
  // not 2.5 on each axis.
  EXPECT_EQ(TweenExt::DoOperation(TweenType::MoveTowards, Vector3(0), Vector3(3, 4, 0), 2.5f),
            Vector3(1.5f, 2.0f, 0.0f));
  EXPECT_EQ(TweenExt::DoOperation(TweenType::MoveTowards, Vector3(0), Vector3(3, 4, 0), 5.0f),
            Vector3(3, 4, 0));
  EXPECT_EQ(TweenExt::DoOperation(TweenType::Lerp, Vector3(0), Vector3(4), 0.5f), Vector3(2));
  const struct {
    float t, expected;
  } back[] = {{0.0f, 0.0f},        {0.25f, -0.0996818f}, {0.5f, 0.5f},
              {0.75f, 1.0996818f}, {1.0f, 1.0f},         {2.0f, 1.0f}};
  for (const auto& b : back) {
    EXPECT_NEAR(TweenExt::BackEaseInOut(0.0f, 1.0f, b.t), b.expected, 1e-5f) << b.t;
    // The vector form scales the same curve: at t = 0.25, 2 + 2 * -0.0996818 is about 1.8006,
    // below the start value.
    EXPECT_NEAR(TweenExt::DoOperation(TweenType::InOutBack, Vector3(2), Vector3(4), b.t).y,
                2.0f + 2.0f * b.expected, 1e-5f);
  }
}

TEST(AnimationCurve, EasesBetweenKeysAndHoldsOutside) {
  const auto ease = engine::tween::AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);  // 3t^2 - 2t^3
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ease.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(ease.Evaluate(2.0f), 1.0f);
  const auto line = engine::tween::AnimationCurve::Linear(0, 2, 2, 6);
  // The line rises from 2 to 6 over 2 units of time, so at 0.5 it gives 2 + 0.5 * 2 = 3.
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3.0f);
  EXPECT_EQ(engine::tween::AnimationCurve().Evaluate(0.5f), 0.0f);
}

}  // namespace
