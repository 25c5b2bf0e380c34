/*
 * Checks a mover that carries a child object along a quadratic curve through a list of precomputed
 * points. Init builds that list from the waypoints, StartMoveOnCurve begins the walk along it, and
 * the frames that follow do the moving. A walk ends either by reaching the last leg's end, which
 * runs the callback, or by StopMoveOnCurve, which does not. Init has to succeed first, since
 * starting an uninitialised mover does nothing.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "engine/core/log.h"
#include "game/environment/fx/move_on_bezier_curve.h"
#include "tests/game/environment/fx_fixture.h"

namespace {

using engine::Vector3;

class Bezier : public testing_support::FxFixture {};

TEST_F(Bezier, FewerThanThreeWaypointsLogOncePerInitAndNeverMove) {
  engine::ScopedLogCapture log;
  engine::GameObject& root = Spawn("short_flight.json");
  auto& mover = *root.GetComponent<MoveOnBezierCurve>();
  mover.Init();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Waypoints are less than 3, as required"), 1);
  // The error belongs to each failed Init and is not suppressed after the first.
  mover.Init();
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Waypoints are less than 3, as required"), 2);
  mover.StartMoveOnCurve();
  Frames(90);
  EXPECT_FALSE(mover.IsInitialized());
  EXPECT_FALSE(mover.IsMoving());
  // The coin keeps the place its template gave it, so not even the jump to the first point
  // happened.
  EXPECT_EQ(Child(root, "Coin").GetTransform().LocalPosition(), Vector3(9, 9, 9));
}

TEST_F(Bezier, TheCurveRunsThroughItsPointsAndTheMoveEndsAtTheCallbackShortOfTheEnd) {
  engine::GameObject& root = Spawn("bezier.json");
  auto& mover = *root.GetComponent<MoveOnBezierCurve>();
  mover.Init();
  // p0, then B(0), B(1/3), B(2/3), then p2: 3 + 2 points.
  const std::vector<Vector3>& points = mover.MovePoints();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[0], Vector3(0, 0, 0));
  EXPECT_EQ(points[1], Vector3(0, 0, 0));
  // The control point adds 2(1-t)t times its height of 4, which at t = 1/3 is 16/9, about 1.78.
  // The z value is 8/9 + 4/9 = 4/3.
  EXPECT_NEAR(points[2].y, 2 * (2.0f / 3) * (1.0f / 3) * 4, 1e-5f);
  EXPECT_NEAR(points[2].z, 2 * (2.0f / 3) * (1.0f / 3) * 2 + (1.0f / 9) * 4, 1e-5f);
  EXPECT_EQ(points[4], Vector3(0, 0, 4));

  int finished = 0;
  mover.SetOnMoveFinishedCallback([&] { ++finished; });
  mover.StartMoveOnCurve();
  EXPECT_TRUE(mover.IsMoving());
  mover.StartMoveOnCurve();  // already moving: ignored
  engine::Transform& coin = Child(root, "Coin").GetTransform();
  EXPECT_EQ(coin.LocalPosition(), Vector3(0, 0, 0)) << "put on the first point at once";
  // 1 s over 5 points: 0.2 s a leg, 4 legs after the first point.
  Frames(40);
  EXPECT_EQ(finished, 0);
  Frames(15);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(mover.IsMoving());
  const float left = glm::distance(coin.LocalPosition(), Vector3(0, 0, 4));
  EXPECT_GT(left, 0.0f) << "a leg ends a frame short of its point";
  // The last leg is about 2.2 long and takes 12 frames, roughly 0.19 a frame, so 0.5 allows for
  // fewer than three missing frames.
  EXPECT_LT(left, 0.5f);
}

TEST_F(Bezier, StoppingEndsTheMoveWithoutTheCallbackAndAllowsANewOne) {
  engine::GameObject& root = Spawn("bezier.json");
  auto& mover = *root.GetComponent<MoveOnBezierCurve>();
  mover.Init();
  int finished = 0;
  mover.SetOnMoveFinishedCallback([&] { ++finished; });
  mover.StartMoveOnCurve();
  Frames(20);
  mover.StopMoveOnCurve();
  EXPECT_FALSE(mover.IsMoving());
  const Vector3 stoppedAt = Child(root, "Coin").GetTransform().LocalPosition();
  // Long enough for the stopped walk to have finished, had it gone on.
  Frames(60);
  EXPECT_EQ(Child(root, "Coin").GetTransform().LocalPosition(), stoppedAt);
  EXPECT_EQ(finished, 0);
  // Half a second makes a leg 6 frames and the whole walk 24, so 40 are ample. The callback set
  // before the stop is still in place and runs for this walk.
  mover.SetMovementDuration(0.5f);
  mover.StartMoveOnCurve();
  Frames(40);
  EXPECT_EQ(finished, 1);
}

}  // namespace
