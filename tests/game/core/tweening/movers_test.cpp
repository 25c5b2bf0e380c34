/*
 * Checks the components that move or spin objects over time, and the link that lets one tweener
 * drive another. Marker objects serve as the end points, and frames of 0.125 s keep the expected
 * positions exact. Some movers run for a set duration and others at a speed, so the frame counts
 * are worked out differently from test to test. Where a component starts itself on activation, its
 * object is created inactive and configured first.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/core/tweening/ab_local_mover.h"
#include "game/core/tweening/ab_mover.h"
#include "game/core/tweening/rotator.h"
#include "game/core/tweening/tween_while_tweening.h"
#include "game/core/tweening/update_system_tweens.h"
#include "tests/game/core/tweening/tweener_probe.h"
#include "tests/game/core/update_fixture.h"

namespace {

using engine::Vector3;
using Journal = std::vector<std::string>;
using Tweening::ABState;

class MoversTest : public testing_support::UpdateFixture {
 protected:
  engine::Transform& Marker(const char* name, const Vector3& at) {
    engine::Transform& t = world.MainScene().CreateObject(name).GetTransform();
    t.SetPosition(at);
    return t;
  }
  void Eighths(int n) { Frames(n, 0.125f); }
};

TEST_F(MoversTest, WorldMoverLerpsBetweenMarkersWithOffsetsAndLoopsBack) {
  // Inactive while the fields are set, because the mover runs by itself as soon as its object
  // becomes active.
  engine::GameObject& lift = world.MainScene().CreateObject("Lift", nullptr, false);
  auto& mover = lift.AddComponent<Tweening::ABMover>();
  mover._pointA = Marker("A", {0.0f, 0.0f, 0.0f});
  mover._pointB = Marker("B", {4.0f, 0.0f, 0.0f});
  // The offset moves the end point to (4, 2, 0), so half of the way is (2, 1, 0).
  mover.PointBOffset = {0.0f, 2.0f, 0.0f};
  mover._duration = 0.5f;
  mover._autoRun = true;
  mover._loop = true;
  testing_support::SignalJournal signals(mover);
  lift.SetActive(true);  // sets off toward B
  Eighths(2);
  EXPECT_EQ(lift.GetTransform().Position(), Vector3(2.0f, 1.0f, 0.0f));
  // A leg takes four frames, so six frames in all are one full leg and half of the way back, at
  // the same point as before.
  Eighths(4);
  EXPECT_EQ(lift.GetTransform().Position(), Vector3(2.0f, 1.0f, 0.0f)) << "on its way back";
  EXPECT_EQ(signals.entries, (Journal{"started", "B"}));
  // Cleared during the return leg, so the mover finishes at A and fires "complete" instead of
  // setting off again.
  mover._loop = false;
  Eighths(2);
  EXPECT_EQ(signals.entries, (Journal{"started", "B", "A", "complete"}));
}

TEST_F(MoversTest, LocalMoverGoesAtItsSpeedAfterItsDelay) {
  engine::GameObject& door = world.MainScene().CreateObject("Door");
  auto& mover = door.AddComponent<Tweening::ABLocalMover>();
  mover._pointA = Marker("Closed", {0.0f, 0.0f, 0.0f});
  mover._pointB = Marker("Open", {0.0f, 3.0f, 0.0f});
  // Equal bounds fix the speed at 4 units a second, which is 0.5 a frame.
  mover._minMaxSpeed = {4.0f, 4.0f};
  mover._delayBeforeB = 0.25f;
  testing_support::SignalJournal signals(mover);
  mover.SetDirection(ABState::BState);
  // Two of these three frames move, giving 2 * 0.5 = 1; the four after them add 2 and reach 3.
  Eighths(3);  // the delay runs out in the second frame, which already moves
  EXPECT_FLOAT_EQ(door.GetTransform().LocalPosition().y, 1.0f);
  Eighths(4);
  EXPECT_FLOAT_EQ(door.GetTransform().LocalPosition().y, 3.0f);
  EXPECT_EQ(mover.CurrentState(), ABState::BState);
  EXPECT_EQ(signals.entries, (Journal{"started", "B", "complete"}));
}

TEST_F(MoversTest, TweenWhileTweeningFollowsAnotherTweenersStartAndEnd) {
  engine::GameObject& panel = world.MainScene().CreateObject("Panel", nullptr, false);
  auto& driver = panel.AddComponent<Tweening::ABMover>();
  driver._duration = 0.25f;
  auto& follower = panel.AddComponent<Tweening::ABLocalMover>();
  follower._pointA = Marker("Low", {0.0f, 0.0f, 0.0f});
  // Far enough away that the follower does not arrive during the driver's two frames; otherwise
  // "B" would be its second entry instead of a new start.
  follower._pointB = Marker("High", {0.0f, 100.0f, 0.0f});
  testing_support::SignalJournal followed(follower);
  auto& link = panel.AddComponent<Tweening::TweenWhileTweening>();
  link._eventsTweener = driver;
  link._manipulatedTweeners = {follower};
  panel.SetActive(true);
  driver.DoB();
  EXPECT_EQ(followed.entries, (Journal{"started"})) << "the follower heads for B";
  Eighths(2);
  // Guards the index below: with a shorter journal the test stops here instead of reading past its
  // end.
  ASSERT_GE(followed.entries.size(), 2u);
  EXPECT_EQ(followed.entries[1], "started") << "and back to A when the driver completes";
  EXPECT_EQ(follower.CurrentState(), ABState::AState);
}

TEST_F(MoversTest, ManualClockTweensFollowTheUpdateSystemsScaledTime) {
  // Connects tweens on the manual clock to the update system, whose scaled time then moves them.
  Tweening::StartUpdateSystemTweens();
  engine::GameObject& badge = world.MainScene().CreateObject("Badge");
  engine::tween::Tweens::LocalMove(badge.GetTransform(), {8.0f, 0.0f, 0.0f}, 1.0f)
      .SetEase(engine::tween::Ease::Linear)
      .SetClock(engine::tween::TweenClock::Manual);
  UpdateSys::UpdateSystem::SetTimeScale(0.5f);
  // Four frames are 0.5 s, or 0.25 s at half scale; a quarter of the linear move to 8 is 2.
  Eighths(4);
  UpdateSys::UpdateSystem::SetTimeScale(1.0f);
  EXPECT_FLOAT_EQ(badge.GetTransform().LocalPosition().x, 2.0f);
}

TEST_F(MoversTest, RotatorSpinsByItsRatesTimesDirection) {
  engine::GameObject& fan = world.MainScene().CreateObject("Fan");
  auto& rotator = fan.AddComponent<Tweening::Rotator>();
  rotator._rotation = {0.0f, 90.0f, 0.0f};
  // The direction multiplies the rate: 90 * -1 * 0.5 s = -45 degrees, which reads back as 315.
  rotator.SetDirection(-1);
  Eighths(4);
  EXPECT_NEAR(fan.GetTransform().LocalEulerAngles().y, 315.0f, 1e-3f);
  // An inactive object stops turning, so the angle is the same after four more frames.
  fan.SetActive(false);
  Eighths(4);
  EXPECT_NEAR(fan.GetTransform().LocalEulerAngles().y, 315.0f, 1e-3f);
}

}  // namespace
