/*
 * Checks the hands that act on a whole area: a blast that damages and pushes, a gust that lifts
 * weak enemies in bubbles, and a pump that inflates them until they float. The rig is built once
 * in the fixture's constructor; a test then places targets in front of it, runs a step, and holds
 * a hand for a number of 20 ms steps. A sweep can meet many colliders of one target, so the tests
 * tell apart what happens once per target and step from what happens once per collider. Lifted
 * enemies die later, on a delay that runs on in plain steps.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/puppet.h"
#include "game/core/hub/hub.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/area/air_bubble.h"
#include "game/hands/area/air_hand.h"
#include "game/hands/area/area_hand.h"
#include "game/hands/area/pump_hand.h"
#include "tests/game/hands/continuous/continuous_fixture.h"

namespace {

using engine::Vector3;
using testing_support::TestTarget;

class AreaHands : public testing_support::ContinuousFixture {
 protected:
  AreaHands() { Rig("area_hands.json"); }
  Enemies::Enemy& Victim() {
    auto& enemy = Spawn<Enemies::Enemy>("enemy.json", Vector3(0, 0, 3));
    // The step brings the new enemy's bodies into the simulation before a hand sweeps for them.
    Steps(1);
    return enemy;
  }
  static float LowestPin(const Enemies::Enemy& enemy) {
    // Untouched muscles have a pin of 1 and a knock lowers it, so the minimum shows whether any
    // bone was hit.
    float lowest = 1.0f;
    for (const auto& muscle : enemy.RagdollController()->Muscles())
      lowest = std::min(lowest, muscle->Pin());
    return lowest;
  }
};

TEST_F(AreaHands, ATargetWithSixCollidersInTheSweepIsDamagedOnceButPushedSixTimes) {
  engine::GameObject& cluster = Spawn("cluster.json", Vector3(0, 1.4f, 2));
  auto& target = *cluster.GetComponent<TestTarget>();
  auto& body = *cluster.GetComponent<engine::physics::Rigidbody>();
  Steps(1);
  Hold(Hand<Hands::AreaHand>("Blast"), 1);
  EXPECT_EQ(target.hits, 1);
  // Damage is a rate per second: 30 × 0.02 = 0.6 for the single step held.
  EXPECT_NEAR(target.damage, 30.0f * kStep, 1e-6f);
  EXPECT_EQ(target.conditions, 1);
  // Six times (0, 10, 40) for one step on a body of mass 1.
  EXPECT_NEAR(body.Velocity().z, 6 * 40 * kStep, 1e-3f);
  EXPECT_NEAR(body.Velocity().y, 6 * 10 * kStep, 1e-3f);
  // The torque turns the forward axis (0, 0, 1) into (1, 0, 0): a spin about x only.
  EXPECT_GT(body.AngularVelocity().x, 0.0f);
  EXPECT_NEAR(body.AngularVelocity().y, 0.0f, 1e-5f);
  EXPECT_NEAR(body.AngularVelocity().z, 0.0f, 1e-5f);
}

TEST_F(AreaHands, ZeroBoneForcesNeverKnockTheRagdollButOtherBodiesAreStillPushed) {
  Enemies::Enemy& enemy = Victim();
  // The crate stands 3 units behind the enemy, so the sweep has to pass through the enemy to push
  // it.
  auto& crate = Spawn<engine::physics::Rigidbody>("crate.json", Vector3(0, 1.4f, 6));
  Steps(1);
  Hold(Hand<Hands::AreaHand>("Blast"), 5);
  EXPECT_EQ(LowestPin(enemy), 1.0f);
  EXPECT_GT(crate.Velocity().z, 0.5f);
  // The lost health proves that the blast did reach the enemy, so the untouched pins above are not
  // a miss.
  EXPECT_LT(enemy.CurrentHealth(), 100.0f);

  Hold(Hand<Hands::AreaHand>("BoneBlast"), 1);
  EXPECT_LT(LowestPin(enemy), 0.9f) << "with bone forces the bones are knocked";
}

TEST_F(AreaHands, AGustBubblesOnlyAWeakEnemyThatIsNeitherFrozenNorBubbledAlready) {
  const struct {
    const char* what;
    std::function<void(Enemies::Enemy&)> prepare;
    bool bubbled;
  } cases[] = {
      {"healthy", [](Enemies::Enemy&) {}, false},
      {"weak", [](Enemies::Enemy& e) { e.TakeDamage(70.0f); }, true},
      {"weak and frozen",
       [](Enemies::Enemy& e) {
         e.TakeDamage(70.0f);
         e.AddIcePower(0.96f);
       },
       false},
      {"weak and bubbled",
       [](Enemies::Enemy& e) {
         e.TakeDamage(70.0f);
         e.SetIsBubbled(true);
       },
       false},
  };
  auto& gust = Hand<Hands::AirHand>("Gust");
  for (const auto& c : cases) {
    Enemies::Enemy& enemy = Victim();
    c.prepare(enemy);
    // Read before the gust, because the last case bubbles the enemy itself; that flag must survive
    // although no new bubble appears.
    const bool wasBubbled = enemy.IsBubbled();
    Hold(gust, 5);
    EXPECT_EQ(enemy.IsFlying(), c.bubbled) << c.what;
    EXPECT_EQ(enemy.IsBubbled(), c.bubbled || wasBubbled) << c.what;
    EXPECT_EQ(InUse("bubble.json"), c.bubbled ? 1 : 0) << c.what << ": one bubble, not one a step";
    // The cleanup returns the bubble to its pool before the enemy it follows is destroyed, so the
    // next case counts from zero.
    Data::Hub::Cleanup.OnNext({});
    engine::Destroy(enemy.GetGameObject());
    Steps(1);
  }
}

TEST_F(AreaHands, ABubbleFollowsTheLiftedEnemyWhichDiesAfterTheDelay) {
  Enemies::Enemy& enemy = Victim();
  enemy.TakeDamage(70.0f);
  Hold(Hand<Hands::AirHand>("Gust"), 1);
  const auto* bubble = world.FindFirstActive<Hands::AirBubble>();
  ASSERT_NE(bubble, nullptr);
  Steps(10);
  const Enemies::EnemyBone& spine = *enemy.Body()->MiddleSpine();
  // The bubble sits a quarter unit below the spine along the spine's own up axis, so the offset
  // turns with the body.
  const Vector3 expected = spine.Position() - spine.Up() * 0.25f;
  EXPECT_NEAR(glm::distance(bubble->GetTransform().Position(), expected), 0.0f, 0.05f);
  EXPECT_GT(spine.Position().y, 1.3f) << "rising";
  EXPECT_FALSE(spine.BoneRigidbody()->UseGravity());
  EXPECT_TRUE(enemy.IsAlive());
  // Together with the steps above this makes more than 50 since the lift, just past the delay of
  // one second.
  Steps(45);
  EXPECT_FALSE(enemy.IsAlive()) << "1 s after the lift";
}

TEST_F(AreaHands, APumpInflatesAnEnemyOnceAStepUntilItFloatsAndThenNoMore) {
  Enemies::Enemy& enemy = Victim();
  auto& pump = Hand<Hands::PumpHand>("Pump");
  Hold(pump, 10);
  // Each step adds 0.5 × 0.02 = 0.01, so ten steps give 0.1 however many bones the sweep meets.
  EXPECT_NEAR(enemy.PumpPower(), 0.5f * kStep * 10, 1e-4f) << "several bones, one pump a step";
  EXPECT_FALSE(enemy.IsFlying());
  // 35 steps would give 0.35 in all, enough to pass the floating point of 0.3, which 30 steps
  // reach.
  Hold(pump, 25);
  EXPECT_TRUE(enemy.IsFlying());
  const float floated = enemy.PumpPower();
  // The small margin absorbs rounding from adding 0.01 many times.
  EXPECT_GE(floated, 0.3f - 1e-6f);
  Hold(pump, 10);
  // Compared exactly, since a floating enemy must take no further pump at all.
  EXPECT_EQ(enemy.PumpPower(), floated);
  Steps(50);
  EXPECT_FALSE(enemy.IsAlive());
}

TEST_F(AreaHands, AFrozenEnemyIsPumpedButDoesNotFloat) {
  Enemies::Enemy& enemy = Victim();
  enemy.AddIcePower(0.96f);
  // 40 steps are enough for 0.4, so it is being frozen and not a lack of power that keeps the
  // enemy down.
  Hold(Hand<Hands::PumpHand>("Pump"), 40);
  EXPECT_GE(enemy.PumpPower(), 0.3f);
  EXPECT_FALSE(enemy.IsFlying());
}

}  // namespace
