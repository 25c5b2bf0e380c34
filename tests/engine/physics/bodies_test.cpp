/*
 * Runs rigid bodies through short simulations and compares the outcome with figures worked out by
 * hand. Each test places bodies with the fixture's helpers, pushes, moves or joins them, advances
 * the world in steps of 0.02 s and then reads the pose, velocity or sleep state. Gravity is on
 * unless a test switches it off, so tests of one force alone do that first. Where several cases
 * share a world, their bodies stand 10 apart to keep them from touching.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Vector3;
using engine::physics::ForceMode;
using engine::physics::Freeze;
using engine::physics::Rigidbody;

class Bodies : public testing_support::PhysicsTest {};

TEST_F(Bodies, GravityMovesDynamicBodiesUnlessSwitchedOff) {
  Rigidbody& falling = Body("Falling", Vector3(0, 10, 0));
  Rigidbody& floating = Body("Floating", Vector3(5, 10, 0));
  floating.SetUseGravity(false);
  Steps(50);  // one second
  // One second of free fall covers 0.5 * 9.81 = 4.905, which leaves y near 5.1. Adding up 50
  // discrete steps differs from the exact curve by about 0.1, hence the wide tolerance.
  EXPECT_NEAR(falling.GetTransform().Position().y, 10.0f - 0.5f * 9.81f, 0.3f);
  EXPECT_NEAR(falling.Velocity().y, -9.81f, 0.1f);
  EXPECT_EQ(floating.GetTransform().Position().y, 10.0f);
  floating.SetUseGravity(true);
  Steps(5);
  EXPECT_LT(floating.GetTransform().Position().y, 10.0f);
}

TEST_F(Bodies, ForcesAndImpulsesChangeVelocityByTheirMode) {
  struct Case {
    ForceMode mode;
    float mass;
    float expected;  // velocity after one step of a push of 10
  };
  // A force acts for one step and is divided by the mass: 10 / 2 * 0.02 = 0.1. An acceleration
  // skips the mass (0.2), an impulse skips the time (10 / 2 = 5) and a velocity change skips both
  // (10).
  const Case cases[] = {{ForceMode::Force, 2.0f, 10.0f / 2.0f * kStep},
                        {ForceMode::Acceleration, 2.0f, 10.0f * kStep},
                        {ForceMode::Impulse, 2.0f, 5.0f},
                        {ForceMode::VelocityChange, 2.0f, 10.0f}};
  int i = 0;
  for (const Case& c : cases) {
    // The increment happens here, so the first body stands at x = 0 but is named "Body1".
    const float x = 10.0f * static_cast<float>(i++);
    Rigidbody& body = Body("Body" + std::to_string(i), Vector3(x, 0, 0));
    body.SetUseGravity(false);
    body.SetMass(c.mass);
    body.AddForce(Vector3(0, 0, 10), c.mode);
    Steps(1);
    EXPECT_NEAR(body.Velocity().z, c.expected, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST_F(Bodies, AnOffCentreImpulseSpinsAndFrozenAxesHold) {
  Rigidbody& body = Body("Body", Vector3(0.0f));
  body.SetUseGravity(false);
  // The push along z acts 0.5 to the side along x, which gives a torque about y. The spin is read
  // with no step between, so an impulse has to change the velocity at once.
  body.AddForceAtPosition(Vector3(0, 0, 1), Vector3(0.5f, 0, 0), ForceMode::Impulse);
  EXPECT_NE(body.AngularVelocity().y, 0.0f);
  Rigidbody& pinned = Body("Pinned", Vector3(5, 0, 0));
  // Gravity stays on for this body, so that the frozen y axis has something to resist.
  pinned.SetConstraints(Freeze::PositionY | Freeze::Rotation);
  pinned.AddForceAtPosition(Vector3(1, 0, 1), Vector3(5.5f, 0, 0), ForceMode::Impulse);
  Steps(10);
  EXPECT_EQ(pinned.GetTransform().Position().y, 0.0f) << "gravity cannot pull a frozen axis";
  // An impulse of 1 on a mass of 1 gives 1 m/s, so ten steps carry it about 0.2 along the free x
  // axis.
  EXPECT_GT(pinned.GetTransform().Position().x, 5.1f);
  EXPECT_EQ(pinned.AngularVelocity(), Vector3(0.0f));
}

TEST_F(Bodies, DragSlowsAndRestingBodiesSleepUntilWoken) {
  Rigidbody& body = Body("Body", Vector3(0.0f));
  body.SetUseGravity(false);
  body.SetDrag(1.0f);
  body.SetVelocity(Vector3(1, 0, 0));
  Steps(1);
  // Drag divides the velocity by 1 + drag * step: 1 / 1.02 is about 0.980.
  EXPECT_NEAR(body.Velocity().x, 1.0f / (1.0f + kStep), 1e-4f);
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  body.WakeUp();
  EXPECT_FALSE(body.IsSleeping());
  Box("Ground", Vector3(0, -3.5f, 0), Vector3(10, 1, 10));
  body.SetUseGravity(true);
  // Five seconds: the drop to the ground, whose top is at -3, takes about 0.7 s, and the rest is
  // time to settle and fall asleep.
  Steps(250);
  EXPECT_TRUE(body.IsSleeping()) << "at rest on the ground";
}

TEST_F(Bodies, KinematicBodiesFollowTheirTransformAndPushDynamicOnes) {
  Rigidbody& pusher = Body("Pusher", Vector3(0.0f));
  pusher.SetIsKinematic(true);
  Rigidbody& crate = Body("Crate", Vector3(1.2f, 0, 0));
  crate.SetUseGravity(false);
  // The pusher advances 0.04 a step, 2 m/s, and ends at 0.04 * 24 = 0.96. Its front face is then
  // at 1.46, so a crate that was pushed and not passed through has its centre near 1.96 or beyond;
  // it started at 1.2.
  for (int i = 0; i < 25; ++i) {
    pusher.GetTransform().SetPosition(Vector3(0.04f * static_cast<float>(i), 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(pusher.Position().x, 0.96f, 1e-5f);
  EXPECT_GT(crate.GetTransform().Position().x, 1.9f);
}

TEST_F(Bodies, AKinematicBodyGivenAColliderLaterPushesLikeAnyOther) {
  // Without a collider it sleeps (nothing can touch it); its first collider wakes it.
  engine::GameObject& pusher = Object("Pusher", Vector3(0.0f));
  // The body comes before any collider here, the reverse of what Body() does.
  pusher.AddComponent<Rigidbody>().SetIsKinematic(true);
  Rigidbody& crate = Body("Crate", Vector3(1.2f, 0, 0));
  crate.SetUseGravity(false);
  // These steps run without a collider, so that the body is already asleep when it gets one.
  Steps(5);
  pusher.AddComponent<engine::physics::BoxCollider>().SetSize(Vector3(1.0f));
  for (int i = 0; i < 25; ++i) {
    pusher.GetTransform().SetPosition(Vector3(0.04f * static_cast<float>(i), 0, 0));
    Steps(1);
  }
  EXPECT_GT(crate.GetTransform().Position().x, 1.9f);
}

TEST_F(Bodies, ADynamicBodySpinsNoFasterThanItsCap) {
  struct Case {
    float cap;  // < 0: the default
    float expected;
  };
  // A negative cap leaves the setter uncalled and so shows the default of 7 rad/s; a cap of 0
  // allows no spin at all.
  const Case cases[] = {{-1.0f, 7.0f}, {30.0f, 30.0f}, {0.0f, 0.0f}};
  int i = 0;
  for (const Case& c : cases) {
    Rigidbody& body =
        Body("Spun" + std::to_string(i), Vector3(10.0f * static_cast<float>(i), 0, 0));
    ++i;
    body.SetUseGravity(false);
    if (c.cap >= 0.0f) body.SetMaxAngularVelocity(c.cap);
    // Hundreds of turns a second for a box of mass 1, uncapped.
    body.AddTorque(Vector3(0, 200, 0), ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), c.expected, 0.05f) << c.cap;
  }
  Rigidbody& refused = Body("Refused", Vector3(0, 10, 0));
  // A negative cap is refused and the value before it stays, here the default.
  refused.SetMaxAngularVelocity(-3.0f);
  EXPECT_EQ(refused.MaxAngularVelocity(), 7.0f);
}

TEST_F(Bodies, ABodyFallingBelowTheFallLimitStopsAndSleeps) {
  Physics().SetFallLimit(-10.0f);
  Rigidbody& body = Body("Falling", Vector3(0, -5, 0));
  // The 5 m down to the limit take about one second, half of these steps. At some 10 m/s the body
  // covers 0.2 in a step, so it can stop a little below the limit; the tolerance of 0.5 below
  // covers that.
  Steps(100);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.Velocity(), Vector3(0.0f));
  EXPECT_NEAR(body.Position().y, -10.0f, 0.5f);
  const float stopped = body.GetTransform().Position().y;
  Steps(50);
  // Compared exactly: a stopped body must not creep even slightly under gravity.
  EXPECT_EQ(body.GetTransform().Position().y, stopped);
}

TEST_F(Bodies, AKinematicBodyMovesAtTheSpeedOfItsMoveOverTheStep) {
  Rigidbody& platform = Body("Platform", Vector3(0.0f));
  platform.SetIsKinematic(true);
  // One step at the starting pose, so that the next step measures the move from there.
  Steps(1);
  platform.GetTransform().SetPositionAndRotation(Vector3(0.1f, 0, 0),
                                                 engine::Euler(Vector3(0, 9.0f, 0)));
  Steps(1);
  EXPECT_NEAR(platform.Velocity().x, 0.1f / kStep, 1e-3f);
  // 9 degrees in 0.02 s is 450 degrees a second, about 7.85 rad/s. That is above the default cap
  // of 7, which must therefore not hold back a kinematic body.
  EXPECT_NEAR(platform.AngularVelocity().y, glm::radians(9.0f) / kStep, 1e-3f);
  Steps(1);
  EXPECT_EQ(platform.Velocity(), Vector3(0.0f)) << "standing still again";
  EXPECT_EQ(platform.AngularVelocity(), Vector3(0.0f));
}

TEST_F(Bodies, DynamicBodiesWriteTheirPoseAndCanBeTeleported) {
  Rigidbody& body = Body("Body", Vector3(0.0f));
  body.SetUseGravity(false);
  body.SetAngularVelocity(Vector3(0, 1, 0));
  Steps(10);
  // 1 rad/s for 0.2 s turns the body about 11 degrees; 5 is a loose lower bound.
  EXPECT_GT(engine::Angle(body.GetTransform().Rotation(), engine::IdentityRotation), 5.0f);
  // Written to the transform of a dynamic body, which the simulation otherwise moves itself: the
  // step must take over the new place and not overwrite it with the old one.
  body.GetTransform().SetPosition(Vector3(7, 0, 0));
  Steps(1);
  EXPECT_NEAR(body.Position().x, 7.0f, 1e-5f);
}

TEST_F(Bodies, JointsHoldTwoBodiesTogetherAndLetGoWhenRemoved) {
  Rigidbody& anchor = Body("Anchor", Vector3(0, 5, 0));
  anchor.SetIsKinematic(true);
  Rigidbody& hanging = Body("Hanging", Vector3(0, 3.5f, 0));
  auto& joint = hanging.GetGameObject().AddComponent<engine::physics::Joint>();
  // In the hanging body's own space: the pivot is at 3.5 + 0.75 = 4.25 in the world, in the gap
  // between the two boxes.
  joint.SetAnchor(Vector3(0, 0.75f, 0));
  joint.SetConnectedBody(&anchor);
  Steps(50);
  EXPECT_TRUE(joint.IsConnected());
  EXPECT_NEAR(hanging.GetTransform().Position().y, 3.5f, 0.05f);
  joint.SetEnabled(false);
  EXPECT_FALSE(joint.IsConnected());
  Steps(25);
  // Half a second of free fall is about 1.2 m, from 3.5 to near 2.3.
  EXPECT_LT(hanging.GetTransform().Position().y, 2.5f);
}

TEST_F(Bodies, AJointsBodySwingsAndTwistsNoFurtherThanItsLimits) {
  struct Case {
    const char* name;
    Vector3 force;   // kept on the hanging body, at its centre
    Vector3 torque;  // and about it
    float swing;     // degrees expected at the end, give or take 3
    float twist;
  };
  // Uncapped, the push would hold the body out near 80 degrees and the torque spin it round.
  const Case cases[] = {{"pushed sideways", Vector3(50, 0, 0), Vector3(0.0f), 30.0f, 0.0f},
                        {"turned about its axis", Vector3(0.0f), Vector3(0, 5, 0), 0.0f, 15.0f}};
  int i = 0;
  for (const Case& c : cases) {
    const float x = 10.0f * static_cast<float>(i++);
    Rigidbody& anchor = Body(std::string("Anchor ") + c.name, Vector3(x, 5, 0));
    anchor.SetIsKinematic(true);
    Rigidbody& hanging = Body(std::string("Hanging ") + c.name, Vector3(x, 3.5f, 0));
    auto& joint = hanging.GetGameObject().AddComponent<engine::physics::Joint>();
    joint.SetAnchor(Vector3(0, 0.75f, 0));
    joint.SetSwingLimit(30.0f);
    joint.SetTwistLimit(15.0f);
    joint.SetConnectedBody(&anchor);
    // The push is renewed before every step for three seconds, so that the body ends leaning on
    // its limit and is not merely swinging past it.
    for (int step = 0; step < 150; ++step) {
      hanging.AddForce(c.force);
      hanging.AddTorque(c.torque);
      Steps(1);
    }
    const engine::Quaternion turn = hanging.Rotation();
    // Swing is the angle between the body's own y axis and the world's. Rounding can take the dot
    // product just past 1, where acos gives NaN, hence the clamp.
    const float swing = glm::degrees(
        std::acos(std::clamp(glm::dot(turn * Vector3(0, 1, 0), Vector3(0, 1, 0)), -1.0f, 1.0f)));
    // The turn about y alone, from the quaternion's y and w. At 15 degrees y is sin 7.5 and w is
    // cos 7.5, which gives 15 back. The absolute values drop the direction and make a quaternion
    // and its negation, the same rotation, agree.
    const float twist = glm::degrees(2.0f * std::atan2(std::abs(turn.y), std::abs(turn.w)));
    EXPECT_NEAR(swing, c.swing, 3.0f) << c.name;
    EXPECT_NEAR(twist, c.twist, 3.0f) << c.name;
    EXPECT_NEAR(glm::distance(hanging.GetTransform().TransformPoint(Vector3(0, 0.75f, 0)),
                              Vector3(x, 4.25f, 0)),
                0.0f, 0.02f)
        << c.name << ": the pivot holds";
  }
}

// A ragdoll's segments turn kinematic and back as it rests and wakes: their joints must hold
// the bodies where they were first joined, not wherever they stood at the switch.
TEST_F(Bodies, AJointKeepsItsFramesWhenABodyIsRebuilt) {
  Rigidbody& anchor = Body("Anchor", Vector3(0, 5, 0));
  anchor.SetIsKinematic(true);
  Rigidbody& hanging = Body("Hanging", Vector3(0, 3.5f, 0));
  // Without gravity the joint alone can bring the body back.
  hanging.SetUseGravity(false);
  auto& joint = hanging.GetGameObject().AddComponent<engine::physics::Joint>();
  joint.SetAnchor(Vector3(0, 0.75f, 0));
  joint.SetConnectedBody(&anchor);
  Steps(5);
  // This shifts the body's end of the joint 1 away from the anchor's. Frames worked out afresh at
  // the switches below would take that gap as the rest pose, and the final distance would stay
  // near 1.
  hanging.GetTransform().SetPosition(Vector3(1, 3.5f, 0));
  hanging.SetIsKinematic(true);
  hanging.SetIsKinematic(false);
  Steps(50);
  EXPECT_TRUE(joint.IsConnected());
  const Vector3 pivot = hanging.GetTransform().TransformPoint(joint.Anchor());
  EXPECT_LT(glm::distance(pivot, Vector3(0, 4.25f, 0)), 0.05f) << "pulled back to the anchor";
}

}  // namespace
