/*
 * Checks the geometry of a spline whose control points are child objects: position, tangent and
 * orientation at a parameter, its length, and the lookup of points. The parameter runs from 0 at
 * the first point to 1 at the last and measures the share of the length covered, so equal steps of
 * it are equal distances. MakeSpline builds each path in the fixture's world, and tests then query
 * it, in one case moving the objects between queries to see that the curve follows.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/math/math.h"
#include "tests/engine/spline/spline_fixture.h"

namespace {

using engine::Vector3;

class SplineTest : public testing_support::SplineFixture {};

// Compares the length of the difference, not each component. A failure is reported at the line in
// this helper, so `what` has to tell which check it was.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
  EXPECT_LT(glm::length(actual - expected), tolerance)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of ("
      << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST_F(SplineTest, TheCurvePassesThroughEveryControlPointAtItsParameter) {
  const struct {
    const char* what;
    std::initializer_list<Vector3> points;
  } cases[] = {
      {"two points", {{0, 0, 0}, {0, 0, 10}}},
      {"a zigzag", {{0, 0, 0}, {5, 0, 5}, {0, 0, 10}, {5, 1, 15}}},
      {"uneven spacing and a sharp turn", {{0, 0, 0}, {0, 0, 30}, {1, 0, 30}, {1, 0, 0}}},
      {"two points on one spot", {{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {5, 0, 5}}},
  };
  // Each case adds another path to the same world, so the splines must not disturb one another.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::spline::Spline& spline = MakeSpline(c.points);
    ASSERT_EQ(spline.ControlPointCount(), c.points.size());
    float previous = -1.0f;
    std::size_t i = 0;
    for (const Vector3& p : c.points) {
      const float t = spline.ParameterOf(i);
      // Not strictly greater, because two points on one spot have no curve length between them and
      // may share a parameter.
      EXPECT_GE(t, previous) << "point " << i;
      ExpectNear(spline.PositionAt(t), p, 1e-3f, "point");
      // The lookup by object gives an optional, which must hold exactly the value found by index.
      EXPECT_EQ(spline.ParameterOf(*spline.ControlPointAt(i)), t);
      previous = t;
      ++i;
    }
    EXPECT_EQ(spline.ParameterOf(std::size_t{0}), 0.0f);
    EXPECT_EQ(spline.ParameterOf(c.points.size() - 1), 1.0f);
  }
}

TEST_F(SplineTest, ControlPointsAreTheChildrenInOrderAndTheLastHasNoNext) {
  engine::spline::Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
  // An object that is not a child of the spline: asking for its next point gives null and asking
  // for its parameter gives an empty optional.
  engine::GameObject& stranger = world.MainScene().CreateObject("Stranger");
  EXPECT_EQ(spline.NextControlPoint(*spline.ControlPointAt(0)), spline.ControlPointAt(1));
  EXPECT_EQ(spline.NextControlPoint(*spline.ControlPointAt(1))->Name(), "P2");
  EXPECT_EQ(spline.NextControlPoint(*spline.ControlPointAt(2)), nullptr);
  EXPECT_EQ(spline.NextControlPoint(stranger), nullptr);
  EXPECT_FALSE(spline.ParameterOf(stranger).has_value());
  EXPECT_EQ(spline.ControlPointAt(3), nullptr);
  // The curve runs nearly straight from P0 to P1.
  EXPECT_NEAR(spline.ParameterOf(std::size_t{1}) * spline.Length(), 10.0f, 0.5f);
}

TEST_F(SplineTest, EqualStepsOfTheParameterAreEqualDistancesAlongTheCurve) {
  // A quarter circle of radius 10 and a straight run after it, with uneven spacing.
  engine::spline::Spline& spline =
      MakeSpline({{10, 0, 0}, {7.071f, 0, 7.071f}, {0, 0, 10}, {-2, 0, 10}, {-20, 0, 10}});
  // The arc is about 15.71 long and the straight run 20, together 35.71. The curve only
  // approximates a circle through three of its points, so 2 %, about 0.71, is allowed.
  const float quarter = 3.14159265f * 10.0f / 2.0f;
  EXPECT_NEAR(spline.Length(), quarter + 20.0f, 0.02f * (quarter + 20.0f));
  constexpr int kSteps = 200;
  // About 0.18 units a step. Chords this short differ little from the arc, so the 1 % tolerance
  // mainly tests the even spacing, across the unevenly spaced points too.
  const float expected = spline.Length() / kSteps;
  Vector3 previous = spline.PositionAt(0.0f);
  for (int k = 1; k <= kSteps; ++k) {
    const Vector3 p = spline.PositionAt(static_cast<float>(k) / kSteps);
    EXPECT_NEAR(glm::length(p - previous), expected, 0.01f * expected) << "step " << k;
    previous = p;
  }
}

TEST_F(SplineTest, OrientationLooksAlongTheWayWithUpAsUpAsItCanBe) {
  engine::spline::Spline& spline = MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 10, 0}});
  // The path is roughly 34 long, so 0.1 lies in the level first segment and 0.95, used below, in
  // the last one, which climbs.
  const engine::Quaternion flat = spline.OrientationAt(0.1f);
  ExpectNear(flat * engine::Axis::Forward, {1, 0, 0}, 1e-4f, "forward on the flat");
  ExpectNear(flat * engine::Axis::Up, {0, 1, 0}, 1e-4f, "up on the flat");
  const engine::Quaternion climbing = spline.OrientationAt(0.95f);
  const Vector3 forward = climbing * engine::Axis::Forward;
  ExpectNear(forward, spline.TangentAt(0.95f), 1e-4f, "forward on the climb");
  EXPECT_GT(forward.y, 0.3f);
  EXPECT_GT((climbing * engine::Axis::Up).y, 0.5f);
  // A level right axis means that the pitch of the climb brings no bank with it.
  EXPECT_NEAR((climbing * engine::Axis::Right).y, 0.0f, 1e-4f) << "it does not roll";
}

TEST_F(SplineTest, TheCurveFollowsItsControlPointsAndItsObjectInWorldSpace) {
  engine::spline::Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}});
  // Reading the length first makes the spline work out its curve, so the checks below fail if it
  // keeps stale results after a point or the path itself moves.
  EXPECT_NEAR(spline.Length(), 10.0f, 1e-4f);
  spline.ControlPointAt(1)->GetTransform().SetPosition({0, 0, 20});
  EXPECT_NEAR(spline.Length(), 20.0f, 1e-4f);
  spline.GetTransform().SetPosition({5, 0, 0});
  // The points are children, so moving the path by 5 in x carries the end from (0, 0, 20) to (5,
  // 0, 20).
  ExpectNear(spline.PositionAt(1.0f), {5, 0, 20}, 1e-4f, "end after moving the path");
  // A yaw of 90 degrees turns the path's +z direction to +x.
  spline.GetTransform().SetRotation(engine::Euler({0, 90, 0}));
  ExpectNear(spline.TangentAt(0.5f), {1, 0, 0}, 1e-4f, "direction after turning the path");
}

TEST_F(SplineTest, ASplineOfFewerThanTwoPointsHasNoLength) {
  // Without points the queries fall back on the object's own position and rotation.
  engine::spline::Spline& empty = MakeSpline({});
  empty.GetTransform().SetPosition({1, 2, 3});
  EXPECT_EQ(empty.Length(), 0.0f);
  EXPECT_EQ(empty.PositionAt(0.5f), Vector3(1, 2, 3));
  EXPECT_EQ(empty.OrientationAt(0.5f), empty.GetTransform().Rotation());
  // One point is the answer for any parameter asked here, even 1, while its own parameter is 0 and
  // it has no next.
  engine::spline::Spline& single = MakeSpline({{4, 0, 4}});
  EXPECT_EQ(single.PositionAt(1.0f), Vector3(4, 0, 4));
  EXPECT_EQ(single.ParameterOf(std::size_t{0}), 0.0f);
  EXPECT_EQ(single.NextControlPoint(*single.ControlPointAt(0)), nullptr);
}

}  // namespace
