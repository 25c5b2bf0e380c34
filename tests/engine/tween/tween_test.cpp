/*
 * Exercises single tweens in quarter-second steps: easing, delay, loops, clocks, and what happens
 * on completing, killing or losing a target. Tweens start on the fixture's object or its
 * transform, Quarters advances the time, and the tests read back the value, the handle or the
 * count of active tweens. A target is also the key by which Complete and Kill find tweens, so the
 * object and its transform count as different targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_test_support.h"

namespace {

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Tween;
using engine::tween::TweenClock;
using engine::tween::Tweens;
using testing_support::TweenFixture;

using TweenTest = TweenFixture;

TEST_F(TweenTest, MovesByItsEaseAndCompletesOnce) {
  int completions = 0;
  Tween t = Tweens::Move(T(), {8.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
  Quarters(2);
  EXPECT_FLOAT_EQ(T().Position().x, 6.0f) << "the default ease, OutQuad: 1 - 0.5^2";
  Quarters(2);
  EXPECT_FLOAT_EQ(T().Position().x, 8.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
  // Runs on past the end to show that the callback is not repeated.
  Quarters(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartsFromTheValueItFindsWhenItsDelayEnds) {
  Tweens::LocalMove(T(), {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Quarters(1);
  // Moved during the delay, so a start value taken at creation would be 0. Taken when the delay
  // ends it is 2, and half way from 2 to 10 is the 6 expected below.
  T().SetLocalPosition({2.0f, 0.0f, 0.0f});
  Quarters(1);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 2.0f) << "no move during the delay";
  Quarters(2);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 6.0f);
}

// One loop type with the values expected during the second loop and after both.
struct LoopCase {
  LoopType type;
  float atQuarter6;  // 1.5 s into 1 s loops from 0 to 4, linear
  float atEnd;
};

TEST_F(TweenTest, LoopsRestartBounceOrAddUp) {
  const LoopCase cases[] = {
      {LoopType::Restart, 2.0f, 4.0f},
      {LoopType::Yoyo, 2.0f, 0.0f},
      {LoopType::Incremental, 6.0f, 8.0f},
  };
  for (const LoopCase& c : cases) {
    // Each case must start from 0, because the previous one leaves its own end value on the
    // object.
    T().SetLocalScale({0.0f, 0.0f, 0.0f});
    Tweens::Scale(T(), {4.0f, 4.0f, 4.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type);
    // At 1.5 s Restart is half way up again and Yoyo half way down, both at 2, so only the end
    // tells them apart. Incremental adds the first loop's 4 to reach 6.
    Quarters(6);
    EXPECT_FLOAT_EQ(T().LocalScale().y, c.atQuarter6) << static_cast<int>(c.type);
    Quarters(4);
    EXPECT_FLOAT_EQ(T().LocalScale().y, c.atEnd) << static_cast<int>(c.type);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, EulerRotationsTurnComponentWise) {
  T().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  // 360 must not be reduced to 0: going from 180 up to 360 passes 270, while going down to 0 would
  // pass 90.
  Tweens::LocalRotate(T(), {0.0f, 360.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Quarters(2);
  EXPECT_NEAR(T().LocalEulerAngles().y, 270.0f, 1e-3f) << "half way through a half turn";
  Quarters(2);
  // Compares rotations instead of Euler angles, since a full turn may read back as 0 or 360.
  EXPECT_NEAR(engine::Angle(T().LocalRotation(), engine::IdentityRotation), 0.0f, 1e-2f);
}

TEST_F(TweenTest, CompletingATargetRunsItsCallbacksAtOnceEvenFromACallback) {
  std::vector<std::string> journal;
  float other = 0.0f;
  Tweens::Move(T(), {1.0f, 0.0f, 0.0f}, 5.0f).OnComplete([&] {
    journal.push_back("move");
    // The nested call finds the scale alone, as the move already counts as completed while its
    // callback runs. The outer call then returns 1 and must cope with the scale having gone in the
    // meantime.
    EXPECT_EQ(Tweens::Complete(T()), 1) << "the scale, not the move being completed";
  });
  Tweens::Scale(T(), {3.0f, 3.0f, 3.0f}, 5.0f).OnComplete([&] { journal.push_back("scale"); });
  // Its target is the object, not the transform, so neither Complete call reaches it and
  // Kill(object) below does.
  Tweens::To(object, other, 1.0f, 5.0f).OnComplete([&] { journal.push_back("other"); });
  Quarters(1);
  EXPECT_EQ(Tweens::Complete(T()), 1) << "the scale was completed by the nested call";
  EXPECT_EQ(journal, (std::vector<std::string>{"move", "scale"}));
  EXPECT_FLOAT_EQ(T().Position().x, 1.0f);
  EXPECT_FLOAT_EQ(T().LocalScale().x, 3.0f);

  EXPECT_EQ(Tweens::Kill(object), 1);
  EXPECT_EQ(journal.size(), 2u) << "killing runs no callback";
  EXPECT_LT(other, 1.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, InfiniteLoopCompletesAtTheEndOfItsLoop) {
  Tween t = Tweens::LocalMove(T(), {4.0f, 0.0f, 0.0f}, 1.0f)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo);
  // At 1.25 s the tween is on its way back from 4 to 0. An endless tween has no final end, so
  // Complete finishes the current leg.
  Quarters(5);
  t.Complete();
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 0.0f) << "the second leg ends where it began";
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ATweenOnADestroyedTargetStopsWithoutTouchingIt) {
  int completions = 0;
  Tween t = Tweens::Move(T(), {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
  Quarters(1);
  engine::Destroy(object);
  // Only 0.75 s of its 1 s have passed, so the tween cannot have become inactive by finishing.
  Quarters(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KeepsRunningOnADeactivatedObject) {
  Tweens::LocalMove(T(), {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  object.SetActive(false);  // as a pooled object that went back to its pool
  Quarters(2);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 2.0f);
}

TEST_F(TweenTest, ClocksGameUnscaledAndManual) {
  float game = 0.0f;
  float unscaled = 0.0f;
  float manual = 0.0f;
  Tweens::To(object, game, 1.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::To(object, unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetClock(TweenClock::Unscaled);
  Tweens::To(object, manual, 1.0f, 1.0f).SetEase(Ease::Linear).SetClock(TweenClock::Manual);
  // With the scale at 0 the game clock stands still during the two steps, while the unscaled one
  // advances by 0.5 s.
  engine::Time::SetTimeScale(0.0f);
  Quarters(2);
  engine::Time::SetTimeScale(1.0f);
  // The manual tween moves by this call alone. Nothing is stepped after the scale is restored, so
  // the game value stays exactly 0.
  Tweens::AdvanceManual(0.25f);
  EXPECT_EQ(game, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_FLOAT_EQ(manual, 0.25f);
}

TEST_F(TweenTest, AnOldHandleStaysInactiveWhenItsSlotServesAnotherTween) {
  // With no duration it ends in the first step, which frees its slot for the second tween.
  Tween first = Tweens::Move(T(), {1.0f, 0.0f, 0.0f}, 0.0f);
  Quarters(1);
  Tween second = Tweens::Move(T(), {2.0f, 0.0f, 0.0f}, 1.0f);
  EXPECT_FALSE(first.IsActive());
  // Killing through the old handle must do nothing, even if the slot now belongs to the second
  // tween.
  first.Kill();
  EXPECT_TRUE(second.IsActive());
}

// Interface objects satisfy the concepts; this one stands in for a canvas group.
class Faded : public engine::Trackable {
 public:
  // Fade works through this pair: it reads the start value here and writes each new one with
  // SetAlpha.
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }

 private:
  // Starts at 1, so a linear fade to 0 over 1 s gives 0.75 after one quarter.
  float alpha_ = 1.0f;
};

TEST_F(TweenTest, FadesAnythingWithAnAlpha) {
  Faded group;
  Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
  Quarters(1);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);
  // Ends the unfinished tween while its target, a local of this test, still exists.
  Tweens::Kill(group);
}

}  // namespace
