/*
 * Checks a rotator that turns an object around z between angle 0 (A) and a maximum angle (B) along
 * a curve. The fixture uses a straight curve, 40 degrees and 0.5 s, so each frame of 0.125 s turns
 * the object by 10 degrees. A journal of the fired signals is compared along with the angle and
 * the state.
 */
#include "game/core/tweening/ab_curve_rotator_z.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/game/core/tweening/tweener_probe.h"
#include "tests/game/core/update_fixture.h"

namespace {

using Journal = std::vector<std::string>;
using Tweening::ABState;

class ABCurveRotatorZTest : public testing_support::UpdateFixture {
 protected:
  ABCurveRotatorZTest() {
    rotator._target = object.GetTransform();
    rotator._duration = 0.5f;
    rotator._curve = engine::tween::AnimationCurve::Linear(0, 0, 1, 1);
    rotator._maxAngle = 40.0f;
  }
  // Euler angles may come back as 0 to 360, so a tiny negative roll could read as 359.999; folding
  // to -180 to 180 keeps comparisons near zero valid.
  float Roll() const {
    const float z = object.GetTransform().EulerAnglesWorld().z;
    return z > 180.0f ? z - 360.0f : z;
  }
  void Quarters(int n) { Frames(n, 0.125f); }

  engine::GameObject& object = world.MainScene().CreateObject("Needle");
  Tweening::ABCurveRotatorZ& rotator = object.AddComponent<Tweening::ABCurveRotatorZ>();
  testing_support::SignalJournal signals{rotator};
};

TEST_F(ABCurveRotatorZTest, TurnsToBAndNamesTheStateItLeftUntilArrival) {
  rotator._delayBeforeB = 0.25f;
  rotator.DoB();
  EXPECT_EQ(signals.entries, (Journal{"started"}));
  // Two frames use up the 0.25 s delay; the next two are half of the turn, 20 degrees.
  Quarters(2);
  EXPECT_NEAR(Roll(), 0.0f, 1e-3f) << "still in its delay";
  Quarters(2);
  EXPECT_NEAR(Roll(), 20.0f, 1e-3f);
  EXPECT_EQ(rotator.CurrentState(), ABState::AState);
  EXPECT_TRUE(rotator.IsRunning());
  Quarters(2);
  EXPECT_NEAR(Roll(), 40.0f, 1e-3f);
  EXPECT_EQ(rotator.CurrentState(), ABState::BState);
  EXPECT_FALSE(rotator.IsRunning());
  EXPECT_EQ(signals.entries, (Journal{"started", "B", "complete"}));
}

TEST_F(ABCurveRotatorZTest, DoADuringARunningDoBRestartsFromB) {
  rotator.DoB();
  Quarters(1);
  EXPECT_NEAR(Roll(), 10.0f, 1e-3f);
  // The first turn is cut off at 10 degrees and never fires "B". The new one starts from B's 40
  // degrees, so one frame later the roll is 40 - 10 = 30.
  rotator.DoA();
  Quarters(1);
  EXPECT_NEAR(Roll(), 30.0f, 1e-3f) << "jumped to B's angle and turned back a quarter";
  Quarters(3);
  EXPECT_NEAR(Roll(), 0.0f, 1e-3f);
  EXPECT_EQ(rotator.CurrentState(), ABState::AState);
  EXPECT_EQ(signals.entries, (Journal{"started", "started", "A", "complete"}));
}

TEST_F(ABCurveRotatorZTest, ForceJumpsAndDisablingStops) {
  rotator.ForceB();
  EXPECT_NEAR(Roll(), 40.0f, 1e-3f);
  EXPECT_EQ(rotator.CurrentState(), ABState::BState);
  rotator.DoA();
  // Disabling drops the turn just begun: the object stays at 40 degrees even though eight frames
  // would be twice the needed time.
  rotator.SetEnabled(false);
  Quarters(8);
  EXPECT_NEAR(Roll(), 40.0f, 1e-3f);
  EXPECT_FALSE(rotator.IsRunning());
}

}  // namespace
