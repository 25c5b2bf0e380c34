/*
 * Checks a scaler that moves an object's scale between A (1) and B (3), either over a duration or
 * at a speed. The tests set the fields, start a leg with DoA or DoB, and step frames of 0.125 s,
 * so a timed leg of 0.5 s takes four frames. They compare the scale, the running flag, the state
 * and the journal of signals, which differ in subtle ways when looping.
 */
#include "game/core/tweening/ab_scaler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/game/core/tweening/tweener_probe.h"
#include "tests/game/core/update_fixture.h"

namespace {

using engine::Vector3;
using Journal = std::vector<std::string>;
using Tweening::ABState;
using Tweening::TweenType;

class ABScalerTest : public testing_support::UpdateFixture {
 protected:
  ABScalerTest() {
    scaler._objToScale = object.GetTransform();
    scaler._scaleA = Vector3(1.0f);
    scaler._scaleB = Vector3(3.0f);
    scaler._durationToA = scaler._durationToB = 0.5f;
  }
  // One axis is enough, since the tests use the same value on all three.
  float Scale() const { return object.GetTransform().LocalScale().x; }
  void Eighths(int n) { Frames(n, 0.125f); }

  engine::GameObject& object = world.MainScene().CreateObject("Button");
  Tweening::ABScaler& scaler = object.AddComponent<Tweening::ABScaler>();
  testing_support::SignalJournal signals{scaler};
};

TEST_F(ABScalerTest, ALegWaitsItsDelayThenLerpsAndArrives) {
  scaler._delayBeforeB = 0.25f;
  scaler.DoB();
  Eighths(2);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "no change during the delay";
  Eighths(2);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  EXPECT_TRUE(scaler.IsRunning());
  Eighths(2);
  EXPECT_FLOAT_EQ(Scale(), 3.0f);
  EXPECT_FALSE(scaler.IsRunning());
  EXPECT_EQ(scaler.CurrentState(), ABState::BState);
  EXPECT_EQ(signals.entries, (Journal{"started", "B"})) << "a scaler fires no Complete";
}

TEST_F(ABScalerTest, CountedLoopsBounceThenStopUpdatingStillRunning) {
  scaler._loop = true;
  // Two loops come on top of the first leg, which makes three legs: to B, back to A and to B
  // again.
  scaler._loopCount = 2;
  scaler.DoB();
  Eighths(4 * 3);  // three legs of half a second
  EXPECT_EQ(signals.entries, (Journal{"started", "B", "A", "B"}));
  EXPECT_FLOAT_EQ(Scale(), 3.0f);
  Eighths(8);
  EXPECT_FLOAT_EQ(Scale(), 3.0f) << "no longer updated";
  EXPECT_TRUE(scaler.IsRunning()) << "the next leg was set up but not run";
  EXPECT_EQ(scaler.CurrentState(), ABState::AState) << "looping leaves the state alone";
}

TEST_F(ABScalerTest, MoveTowardsGoesBySpeedAndArrivesWithinTolerance) {
  scaler._tweenType = TweenType::MoveTowards;
  // In this mode the duration field is read as a speed. At half time scale a frame covers 4 * 0.5
  // * 0.125 = 0.25.
  scaler._durationToB = 4.0f;  // scale units per second
  scaler._sqrTolerance = 0.01f;
  scaler._ignoreUpdateTimeScale = false;
  UpdateSys::UpdateSystem::SetTimeScale(0.5f);  // the update system's clock
  scaler.DoB();
  Eighths(2);  // 0.5 along the diagonal from (1, 1, 1)
  EXPECT_NEAR(Scale(), 1.0f + 0.5f / std::sqrt(3.0f), 1e-5f);
  // The whole way is the square root of 12, about 3.464. After 13 frames 3.25 are covered and
  // about 0.214 remain; squared that is 0.046, still above 0.01. The 14th frame reaches B.
  Eighths(11);  // 3.25 of the 3.46 to go: not yet within the tolerance
  EXPECT_NE(Scale(), 3.0f);
  EXPECT_EQ(signals.entries, (Journal{"started"}));
  Eighths(1);
  EXPECT_EQ(signals.entries, (Journal{"started", "B"}));
  // The scale is a static setting, so it is put back for the tests that follow.
  UpdateSys::UpdateSystem::SetTimeScale(1.0f);
}

TEST_F(ABScalerTest, RetargetingTheRunningLegStartsFromTheCurrentScale) {
  scaler.DoA();  // from B's scale (3) toward 1, in the engine's time
  object.GetTransform().SetLocalScale(Vector3(3.0f));
  Eighths(2);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  scaler.SetScaleA(Vector3(0.0f));
  // The leg keeps its elapsed time and is three quarters through after this frame. A clock
  // restarted from scale 2 would give 1.5, above the bound checked below.
  Eighths(1);
  EXPECT_LT(Scale(), 1.0f);
  Eighths(4);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  // Forcing sets the scale at once and fires "B" without a "started" before it.
  scaler.ForceB();
  EXPECT_FLOAT_EQ(Scale(), 3.0f);
  EXPECT_EQ(signals.entries, (Journal{"started", "A", "B"}));
}

}  // namespace
