/*
 * Drives a follower along a spline in fixed steps of 0.02 s and checks where it stands, which way
 * it faces and which control points it reports. Most tests build a path with MakeSpline, attach a
 * rider with Follower, set a speed and then call Steps; the reported point names gather in passed,
 * in the order they were raised. One test replaces the global allocation functions' counter
 * readings for such checks and calls FixedUpdate directly, and the last loads spline and follower
 * from scene content instead of building them.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/spline/content_types.h"
#include "engine/spline/spline_follower.h"
#include "tests/engine/spline/spline_fixture.h"

// Counts heap allocations in this test program, for the allocation-free step.
namespace {
// Rises with each call of the operator new below and is not reset, so a test compares two
// readings. The library's default new[] forwards to that operator, so arrays count too.
std::size_t allocations = 0;
}

// Not inlined, so that the optimiser does not pair a malloc it can see with a delete it cannot.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
// The compiler may call this sized form instead of the one above; both must return memory to free,
// since it came from malloc.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using engine::Vector3;
using engine::spline::Spline;
using engine::spline::SplineFollower;

class SplineFollowerTest : public testing_support::SplineFixture {
 protected:
  // Places a new rider at the start of the spline and subscribes last, so passed records what
  // happens after this setup. No speed is set: a test that needs movement calls SetSpeed itself.
  SplineFollower& Follower(Spline& spline) {
    auto& follower = world.MainScene().CreateObject("Rider").AddComponent<SplineFollower>();
    follower.SetSpline(&spline);
    follower.SetRelativePosition(0.0f);
    follower.BindToLifetime(follower.ControlPointPassed.Subscribe(
        [this](engine::GameObject* point) { passed.push_back(point->Name()); }));
    return follower;
  }

  std::vector<std::string> passed;
};

TEST_F(SplineFollowerTest, SettingTheSplineOrThePositionRaisesNothingAndPlacesTheObject) {
  Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
  SplineFollower& follower = Follower(spline);
  EXPECT_EQ(follower.GetTransform().Position(), Vector3(0, 0, 0));
  follower.SetRelativePosition(0.5f);
  EXPECT_LT(glm::length(follower.GetTransform().Position() - Vector3(0, 0, 10)), 1e-3f);
  // Beyond the range 0 to 1 the position is clamped, so 2 becomes exactly 1.
  follower.SetRelativePosition(2.0f);
  EXPECT_EQ(follower.RelativePosition(), 1.0f);
  follower.SetSpline(&spline);
  Steps(10);
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(passed.empty()) << passed.front();
}

TEST_F(SplineFollowerTest, ItCoversSpeedTimesTimeAlongTheCurveEachStep) {
  Spline& spline = MakeSpline({{0, 0, 0}, {8, 0, 8}, {0, 0, 16}, {-8, 2, 24}, {0, 0, 40}});
  SplineFollower& follower = Follower(spline);
  follower.SetSpeed(10.0f);
  const float perStep = 10.0f * kStep;
  // The cast rounds down, so these steps of 0.2 units stop just short of the end. The two steps
  // after the loop then cover the remainder and show that the follower does not run past 1.
  const int steps = static_cast<int>(spline.Length() / perStep);
  for (int i = 0; i < steps; ++i) {
    const Vector3 before = follower.Position();
    Steps(1);
    // This measures the straight chord, slightly shorter than the curve covered in a bend, hence
    // the tolerance of 1 %.
    EXPECT_NEAR(glm::length(follower.Position() - before), perStep, 0.01f * perStep) << i;
    EXPECT_EQ(follower.GetTransform().Position(), follower.Position());
  }
  EXPECT_LT(follower.RelativePosition(), 1.0f);
  Steps(2);
  EXPECT_EQ(follower.RelativePosition(), 1.0f) << "it stays at the end";
  EXPECT_EQ(follower.Speed(), 10.0f);
  // P0 is missing because the follower starts on it and does not reach it by moving.
  EXPECT_EQ(passed, (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
}

TEST_F(SplineFollowerTest, ReachingSeveralPointsInOneStepRaisesEachInOrderStandingThere) {
  Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 30}});
  SplineFollower& follower = Follower(spline);
  std::vector<Vector3> where;
  // Records the transform during the event, which must stand on the point being reported and not
  // yet at the end of the step.
  follower.BindToLifetime(follower.ControlPointPassed.Subscribe(
      [&](engine::GameObject*) { where.push_back(follower.GetTransform().Position()); }));
  follower.SetSpeed(125.0f);  // 2.5 units a step
  Steps(1);
  ASSERT_EQ(passed, (std::vector<std::string>{"P1", "P2"}));
  EXPECT_LT(glm::length(where[0] - Vector3(0, 0, 1)), 1e-3f);
  EXPECT_LT(glm::length(where[1] - Vector3(0, 0, 2)), 1e-3f);
  EXPECT_NEAR(follower.Position().z, 2.5f, 1e-3f);
  // From 2.5 this step goes on to 5, past P3 at 3.
  Steps(1);
  EXPECT_EQ(passed.back(), "P3");
}

TEST_F(SplineFollowerTest, AHandlerThatStopsTheFollowerLeavesItOnThatPoint) {
  Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 30}});
  SplineFollower& follower = Follower(spline);
  // The first step would reach 2.5 and so pass P2 as well. Setting the speed to 0 at P1 must drop
  // the rest of that step, leaving the object at z = 1 with P2 unreported.
  follower.BindToLifetime(follower.ControlPointPassed.Subscribe([&](engine::GameObject* point) {
    if (point->Name() == "P1") follower.SetSpeed(0.0f);
  }));
  follower.SetSpeed(125.0f);
  Steps(3);
  EXPECT_EQ(passed, (std::vector<std::string>{"P1"}));
  EXPECT_LT(glm::length(follower.GetTransform().Position() - Vector3(0, 0, 1)), 1e-3f);
  follower.SetSpeed(125.0f);
  // Moves from 1 to 3.5: P2 at 2 is passed, while P1, the starting place, must not count as
  // reached a second time.
  Steps(1);
  EXPECT_EQ(passed, (std::vector<std::string>{"P1", "P2"})) << "P1 is not raised again";
}

TEST_F(SplineFollowerTest, AStoppedFollowerTurnsToFaceAlongThePathAndStaysThere) {
  Spline& spline = MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
  SplineFollower& follower = Follower(spline);
  follower.SetRelativePosition(0.2f);
  // The path runs along +x here, a yaw of about 90 degrees, so 150 starts well over the 30 degrees
  // asserted below.
  follower.GetTransform().SetRotation(engine::Euler({0, 150, 0}));
  const engine::Quaternion along = spline.OrientationAt(0.2f);
  float angle = engine::Angle(follower.Rotation(), along);
  ASSERT_GT(angle, 30.0f);
  // 25 steps are half a second. The angle must shrink in each one, which rules out both a single
  // jump and an overshoot that swings back.
  for (int i = 0; i < 25; ++i) {
    Steps(1);
    const float now = engine::Angle(follower.Rotation(), along);
    EXPECT_LT(now, angle) << "step " << i;
    angle = now;
  }
  EXPECT_LT(angle, 3.0f) << "after half a second";
  Steps(50);
  EXPECT_LT(engine::Angle(follower.Rotation(), along), 0.1f);
  EXPECT_LT(glm::length(follower.Forward() - along * engine::Axis::Forward), 0.01f);
  EXPECT_EQ(follower.RelativePosition(), 0.2f);
}

TEST_F(SplineFollowerTest, ANegativeSpeedIsRefused) {
  Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 10}});
  SplineFollower& follower = Follower(spline);
  follower.SetSpeed(3.0f);
  // Capturing starts after the accepted call, so the one warning counted belongs to the refused
  // value.
  engine::ScopedLogCapture log;
  follower.SetSpeed(-1.0f);
  EXPECT_EQ(follower.Speed(), 3.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "SplineFollower:: \"Rider\""), 1);
}

TEST_F(SplineFollowerTest, AStepAllocatesNothing) {
  Spline& spline = MakeSpline({{0, 0, 0}, {0, 0, 1}, {3, 0, 2}, {0, 0, 3}, {0, 0, 30}});
  SplineFollower& follower = Follower(spline);
  follower.SetSpeed(40.0f);
  Steps(1);  // builds the curve
  // Room for the names is made before counting, so that the handler's push_back does not grow the
  // vector; names as short as "P1" normally fit inside the string itself.
  passed.reserve(8);
  // FixedUpdate is called directly below, which keeps allocations by the rest of the world's step
  // out of the count.
  const std::size_t before = allocations;
  for (int i = 0; i < 100; ++i)
    follower.FixedUpdate();
  EXPECT_EQ(allocations, before);
  // At 0.8 units a step the follower reaches the end during the loop, so the count covers passing
  // points, arriving and standing still.
  EXPECT_EQ(passed.size(), 4u);
}

TEST(SplineContent, AScenePlacesAFollowerOnItsSplineWithTheFieldsItGives) {
  engine::spline::RegisterContentTypes();
  engine::assets::AssetDatabase assets(SPLINE_CONTENT_DIR, "data/");
  engine::World world;
  auto& scenes = world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  engine::Scene* scene = scenes.LoadScene("Path");
  ASSERT_NE(scene, nullptr);
  const engine::GameObject* rider = scene->Find("Rider");
  ASSERT_NE(rider, nullptr);
  const auto& follower = *rider->GetComponent<SplineFollower>();
  ASSERT_NE(follower.GetSpline(), nullptr);
  // These expected values mirror the scene's data and must change together with it.
  EXPECT_EQ(follower.GetSpline()->ControlPointCount(), 3u);
  EXPECT_EQ(follower.Speed(), 4.0f);
  EXPECT_EQ(follower.RotationSmoothing(), 0.25f);
  EXPECT_EQ(follower.RelativePosition(), 0.5f);
  EXPECT_LT(glm::length(rider->GetTransform().Position() - Vector3(0, 0, 10)), 1e-3f);
}

}  // namespace
