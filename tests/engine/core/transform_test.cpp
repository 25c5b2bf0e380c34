/*
 * Tests how transforms combine along a hierarchy, what reparenting does to a pose, and whether
 * cached world values keep up with changes. Most expectations are worked out by hand and compared
 * with a tolerance. The cache test instead builds two equal chains, reads only one of them before
 * changing both, and demands identical results, so a cache that was not refreshed shows up as a
 * difference.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Rotations bring in sines and cosines that do not round to whole numbers, so each axis may be off
// by 1e-4.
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
  // Scale comes first, then rotation, then position: (0, 0, 1) grows to (0, 0, 2), turns to (2, 0,
  // 0) and moves by 10 to (12, 0, 0).
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});

  parent.SetLocalPosition({0, 5, 0});  // children follow a moved parent
  // The turned and scaled offset is still (2, 0, 0), now added to (0, 5, 0).
  ExpectNear(child.Position(), {2, 5, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  parent.SetPositionAndRotation({1, 2, 3}, engine::Euler({0, 45, 0}));
  child.SetPosition({4, 5, 6});
  // By default the local pose is recomputed so that the world pose stays. The child was not
  // rotated before, so it must still read as unrotated under a parent turned by 45 degrees.
  child.SetParent(&parent);
  ExpectNear(child.Position(), {4, 5, 6});
  EXPECT_NEAR(engine::Angle(child.Rotation(), engine::IdentityRotation), 0.0f, 1e-3f);
  // With false the local values are kept and the world pose may jump. Without a parent the two are
  // the same.
  child.SetParent(nullptr, false);
  ExpectNear(child.Position(), child.LocalPosition());
}

TEST_F(TransformTest, RefusesACycle) {
  engine::ScopedLogCapture log;
  child.SetParent(&parent);
  // The child already hangs below parent, so accepting this would make each the ancestor of the
  // other. The call leaves the parent unset and logs a warning.
  parent.SetParent(&child);
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Cannot parent 'Parent'"), 1);
}

// World values are cached: after any change above a transform, it must answer exactly as a chain
// that was never read before.
TEST_F(TransformTest, CachedWorldValuesFollowEveryChangeAboveThem) {
  struct Change {
    const char* what;
    // Receives the root, the middle and the leaf in that order, so one signature covers changes at
    // each level.
    std::function<void(engine::Transform& a, engine::Transform& b, engine::Transform& c)> apply;
  };
  const Change changes[] = {
      {"root turned",
       [](auto& a, auto&, auto&) {
         a.SetLocalRotation(engine::Euler({10, 70, -5}));
       }},
      {"middle moved",
       [](auto&, auto& b, auto&) {
         b.SetLocalPosition({-2, 0.5f, 7});
       }},
      {"root scaled",
       [](auto& a, auto&, auto&) {
         a.SetLocalScale({1, 3, 0.5f});
       }},
      {"leaf turned in the world",
       [](auto&, auto&, auto& c) {
         c.SetRotation(engine::Euler({0, -30, 45}));
       }},
      {"leaf moved up a level", [](auto& a, auto&, auto& c) { c.SetParent(&a, false); }},
      {"middle detached", [](auto&, auto& b, auto&) { b.SetParent(nullptr, false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Sets the same local values on each call, so two chains differ only in what is done to them
    // afterwards.
    auto chain = [&](const char* name) {
      engine::Transform& a = world.MainScene().CreateObject(name).GetTransform();
      engine::Transform& b = world.MainScene().CreateObject(name).GetTransform();
      engine::Transform& c = world.MainScene().CreateObject(name).GetTransform();
      b.SetParent(&a, false);
      c.SetParent(&b, false);
      a.SetLocalPosition({1, 2, 3});
      a.SetLocalRotation(engine::Euler({0, 30, 0}));
      b.SetLocalPosition({0, 1, 0});
      b.SetLocalRotation(engine::Euler({20, 0, 10}));
      c.SetLocalPosition({0.5f, 0, 2});
      return std::array<engine::Transform*, 3>{&a, &b, &c};
    };
    const auto read = chain("Read");
    // Reading fills the caches before the change. Without this loop both chains would be unread
    // and the comparison would prove nothing.
    for (engine::Transform* t : read) {
      (void)t->Position();
      (void)t->Rotation();
      (void)t->WorldToLocalMatrix();
    }
    change.apply(*read[0], *read[1], *read[2]);
    const auto fresh = chain("Fresh");
    change.apply(*fresh[0], *fresh[1], *fresh[2]);
    for (std::size_t i = 0; i < 3; ++i) {
      // Exact equality is intended here: both chains have the same inputs, so even a rounding
      // difference means that they were computed differently.
      EXPECT_EQ(read[i]->Position(), fresh[i]->Position());
      EXPECT_EQ(read[i]->Rotation(), fresh[i]->Rotation());
      EXPECT_EQ(read[i]->WorldToLocalMatrix(), fresh[i]->WorldToLocalMatrix());
    }
    // The world matrix is the parent's times translate * rotate * scale.
    const engine::Transform& c = *read[2];
    const engine::Matrix4 local = glm::translate(c.LocalPosition()) *
                                  glm::mat4_cast(c.LocalRotation()) * glm::scale(c.LocalScale());
    // None of the changes detaches the leaf, so Parent() is not null. It is the middle, or the
    // root after "leaf moved up a level".
    EXPECT_EQ(c.LocalToWorldMatrix(), c.Parent()->LocalToWorldMatrix() * local);
  }
}

}  // namespace
