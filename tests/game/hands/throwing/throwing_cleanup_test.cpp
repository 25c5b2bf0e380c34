/*
 * Fires the hub's Cleanup event while thrown projectiles are stuck, latched or in flight, and
 * checks that their pools get them back. The event is raised once; the tracker, the scene and the
 * pools must agree at once, and then frames run to catch late effects. A second test switches a
 * knife hand off during its reload and expects it armed on return.
 */
#include <gtest/gtest.h>

#include "engine/services/haptics.h"
#include "game/core/hub/hub.h"
#include "game/hands/throwing/card.h"
#include "game/hands/throwing/card_hand.h"
#include "game/hands/throwing/dove_hand.h"
#include "game/hands/throwing/dove_projectile.h"
#include "game/hands/throwing/flower.h"
#include "game/hands/throwing/flower_hand.h"
#include "game/hands/throwing/knife.h"
#include "game/hands/throwing/knife_hand.h"
#include "tests/game/hands/throwing/throwing_fixture.h"

namespace {

class ThrowingCleanup : public testing_support::ThrowingFixture {};

TEST_F(ThrowingCleanup, CleanupReturnsEveryProjectileWhereverItIsAndNothingActsAfterwards) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 8));
  testing_support::Crate& wall = CrateAt(engine::Vector3(3, 1.4, 30), engine::Vector3(3, 3, 0.4));
  auto& knives = Hand<Hands::KnifeHand>("knife_hand");
  auto& cards = Hand<Hands::CardHand>("card_hand");
  auto& doves = Hand<Hands::DoveHand>("dove_hand");
  auto& flowers = Hand<Hands::FlowerHand>("flower_hand");
  ASSERT_TRUE(StepUntil(
      [&] { return cards.CardReady() && doves.DoveReady() && flowers.FlowerReady(); }, 1.0f));
  const engine::Vector3 spine = Bone("SpineBone").Position();
  // The knife and dove go first and the dove is given time to latch, so that the card and flower,
  // thrown last, have little time to travel before the cleanup.
  ASSERT_TRUE(ThrowAt(knives, spine));  // sticks in
  ASSERT_TRUE(ThrowAt(doves, spine));   // latches on
  ASSERT_TRUE(
      StepUntil([&] { return InService<Hands::DoveProjectile>()[0]->LatchedEnemy(); }, 1.0f));
  ASSERT_TRUE(ThrowAt(cards, engine::Vector3(3, 1.4, 30)));    // in flight
  ASSERT_TRUE(ThrowAt(flowers, engine::Vector3(3, 1.4, 30)));  // in flight towards the wall
  ASSERT_EQ(tracker->TrackedCount(), 4u);
  // Read after the knife has hit, so the comparison at the end sees only damage dealt from here
  // on.
  const float health = target.CurrentHealth();
  engine::services::Haptics::ResetPulseCount();

  Data::Hub::Cleanup.OnNext();
  EXPECT_EQ(tracker->TrackedCount(), 0u);
  EXPECT_TRUE(InService<Hands::Knife>().empty());
  EXPECT_TRUE(InService<Hands::Card>().empty());
  EXPECT_TRUE(InService<Hands::DoveProjectile>().empty());
  EXPECT_TRUE(InService<Hands::Flower>().empty());
  for (const char* path :
       {"templates/projectiles/knife.json", "templates/projectiles/card.json",
        "templates/projectiles/dove.json", "templates/projectiles/flower_bomb.json"}) {
    EXPECT_EQ(InUse(path), 0) << path;
    // One waiting beside none in use shows that the thrown instance went back, and that the pool
    // exists at all: InUse alone also gives 0 for a template without a pool.
    EXPECT_EQ(Waiting(path), 1) << path;
  }
  // 200 frames of 1/50 s are 4 s.
  Steps(200);
  EXPECT_FLOAT_EQ(target.CurrentHealth(), health) << "no peck or hit after the cleanup";
  EXPECT_EQ(wall.hits, 0);
  EXPECT_EQ(engine::services::Haptics::PulseCount(), 0);
}

TEST_F(ThrowingCleanup, AKnifeHandPutAwayDuringItsReloadHasItsKnifeReadyWhenBroughtBack) {
  auto& hand = Hand<Hands::KnifeHand>("knife_hand");
  ASSERT_TRUE(ThrowAt(hand, engine::Vector3(0, 10, 30)));
  ASSERT_FALSE(hand.KnifeReady());
  engine::GameObject& controller = *world.MainScene().Find("KnifeHand");
  controller.SetActive(false);
  Steps(50);
  controller.SetActive(true);
  // No frame runs between the reactivation and this check, so readiness may not depend on another
  // step.
  EXPECT_TRUE(hand.KnifeReady());
  EXPECT_TRUE(world.MainScene().Find("KnifeHand/Model/Grip/FakeKnife")->ActiveSelf());
  EXPECT_TRUE(ThrowAt(hand, engine::Vector3(0, 10, 30)));
}

}  // namespace
