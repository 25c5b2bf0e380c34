/*
 * Checks the rotation helpers: Euler angles in degrees, the angle between rotations, the turn from
 * one to another, and looking along a direction. A quaternion and its negation stand for the same
 * rotation, so the tests compare what a rotation does, or the angle between two, more than raw
 * components.
 */
#include "engine/math/math.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

TEST(Math, EulerAnglesRoundTrip) {
  for (const engine::Vector3 degrees :
       {engine::Vector3{10, 20, 30}, engine::Vector3{0, 270, 0}, engine::Vector3{350, 5, 180}}) {
    const engine::Quaternion q = engine::Euler(degrees);
    // Different angles can describe one rotation, such as a yaw of 270 and of -90 degrees, so the
    // rotations are compared and not the numbers.
    EXPECT_NEAR(engine::Angle(engine::Euler(engine::EulerAngles(q)), q), 0.0f, 1e-2f) << degrees.y;
  }
  const engine::Vector3 yaw = engine::EulerAngles(engine::Euler({0, 90, 0}));
  EXPECT_NEAR(yaw.y, 90.0f, 1e-3f);
}

TEST(Math, AngleBetweenRotationsReadsNearlyEqualOnesAsEqual) {
  const engine::Quaternion yaw90 = engine::Euler({0, 90, 0});
  EXPECT_NEAR(engine::Angle(engine::IdentityRotation, yaw90), 90.0f, 1e-3f);
  // The dot product is the cosine of half the angle, here about 0.99996, which is low enough to be
  // measured and not read as equal.
  EXPECT_NEAR(engine::Angle(engine::IdentityRotation, engine::Euler({0, 1, 0})), 1.0f, 1e-2f);
  // A tenth of a degree is within the dot product's 0.999999.
  EXPECT_EQ(engine::Angle(engine::IdentityRotation, engine::Euler({0, 0.1f, 0})), 0.0f);
  EXPECT_EQ(engine::Angle(yaw90, -yaw90), 0.0f) << "the same rotation, negated";
}

TEST(Math, RotationBetweenTakesTheShortWayAsAnAxisTimesAnAngle) {
  const engine::Vector3 quarter =
      engine::RotationBetween(engine::IdentityRotation, engine::Euler({0, 90, 0}));
  // The y part and the length are both about 1.5708, so nothing is left for x and z: the axis is
  // straight up.
  EXPECT_NEAR(quarter.y, glm::radians(90.0f), 1e-4f);
  EXPECT_NEAR(glm::length(quarter), glm::radians(90.0f), 1e-4f);
  // From 350° to 10° of yaw is 20° onwards, not 340° back.
  const engine::Vector3 across =
      engine::RotationBetween(engine::Euler({0, 350, 0}), engine::Euler({0, 10, 0}));
  EXPECT_NEAR(across.y, glm::radians(20.0f), 1e-4f);
  EXPECT_EQ(engine::RotationBetween(engine::Euler({0, 90, 0}), -engine::Euler({0, 90, 0})),
            engine::Vector3(0.0f));
}

TEST(Math, LookRotationTurnsForwardAndKeepsUp) {
  const engine::Quaternion q = engine::LookRotation({1, 0, 1});
  const engine::Vector3 forward = q * engine::Axis::Forward;
  // The direction passed in has a length of about 1.41, so it is normalised here before the dot
  // product can be expected to be 1.
  EXPECT_NEAR(glm::dot(forward, glm::normalize(engine::Vector3{1, 0, 1})), 1.0f, 1e-5f);
  EXPECT_NEAR((q * engine::Axis::Up).y, 1.0f, 1e-5f);
  // Straight up and zero are well defined too.
  EXPECT_NEAR((engine::LookRotation({0, 1, 0}) * engine::Axis::Forward).y, 1.0f, 1e-5f);
  EXPECT_EQ(engine::LookRotation({0, 0, 0}), engine::IdentityRotation);
}

}  // namespace
