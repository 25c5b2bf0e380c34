#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  engine::World world;
  engine::Transform& parent = world.MainScene().CreateObject("Parent").GetTransform();
  engine::Transform& child = world.MainScene().CreateObject("Child").GetTransform();
};

TEST_F(TransformTest, WorldPoseComposesParentRotationScaleAndPosition) {
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(engine::Euler({0, 90, 0}));  // +Z turns to +X
  parent.SetLocalScale({2, 2, 2});
  child.SetParent(&parent, false);
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});

  parent.SetLocalPosition({0, 5, 0});  // children follow a moved parent
  ExpectNear(child.Position(), {2, 5, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  parent.SetPositionAndRotation({1, 2, 3}, engine::Euler({0, 45, 0}));
  child.SetPosition({4, 5, 6});
  child.SetParent(&parent);
  ExpectNear(child.Position(), {4, 5, 6});
  EXPECT_NEAR(engine::Angle(child.Rotation(), engine::IdentityRotation), 0.0f, 1e-3f);
  child.SetParent(nullptr, false);
  ExpectNear(child.Position(), child.LocalPosition());
}

TEST_F(TransformTest, RefusesACycle) {
  engine::ScopedLogCapture log;
  child.SetParent(&parent);
  parent.SetParent(&child);
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Cannot parent 'Parent'"), 1);
}

}  // namespace
