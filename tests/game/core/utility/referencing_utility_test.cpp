/*
 * Looks up components from a collider or object towards the root of its hierarchy, and checks
 * which one is returned. The fixture builds a four-level chain with a Body on the two upper
 * objects and a Collider on the lowest, so a search has to pass over an object that has neither.
 */
#include "game/core/utility/referencing_utility.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

using Utility::ReferencingUtility;

class IDamagable {
 public:
  virtual ~IDamagable() = default;
  virtual void TakeDamage(float damage) = 0;
};
// The interface is a second base beside Component, so a lookup by IDamagable has to find a type
// that is not itself a component.
class Body : public engine::Component, public IDamagable {
 public:
  void TakeDamage(float) override {}
};
class Collider : public engine::Component {};

// Enemy (Body) / Hips (Body) / Arm / Hand (Collider).
class GetPhysRefTest : public ::testing::Test {
 protected:
  // Declared first because the members below are initialised from it, each parent before its
  // child.
  engine::World world;
  engine::GameObject& enemy = world.MainScene().CreateObject("Enemy");
  engine::GameObject& hips = world.MainScene().CreateObject("Hips", &enemy.GetTransform());
  engine::GameObject& arm = world.MainScene().CreateObject("Arm", &hips.GetTransform());
  engine::GameObject& hand = world.MainScene().CreateObject("Hand", &arm.GetTransform());
  Body& enemyBody = enemy.AddComponent<Body>();
  Body& hipsBody = hips.AddComponent<Body>();
  Collider& collider = hand.AddComponent<Collider>();
};

TEST_F(GetPhysRefTest, TakesTheNearestAncestorsComponent) {
  EXPECT_EQ(ReferencingUtility::GetPhysRef<Body>(collider), &hipsBody);
  EXPECT_EQ(ReferencingUtility::GetPhysRef<IDamagable>(collider), &hipsBody) << "by interface";
  // The search also accepts an object, here one with no Body of its own.
  EXPECT_EQ(ReferencingUtility::GetPhysRef<Body>(arm), &hipsBody);
}

TEST_F(GetPhysRefTest, TheCollidersOwnObjectWins) {
  Body& handBody = hand.AddComponent<Body>();
  EXPECT_EQ(ReferencingUtility::GetPhysRef<Body>(collider), &handBody);
  // The starting object is searched before its parents, so the root finds its own Body.
  EXPECT_EQ(ReferencingUtility::GetPhysRef<Body>(enemy), &enemyBody);
}

TEST_F(GetPhysRefTest, NothingWhenNoObjectUpTheChainHasOne) {
  engine::GameObject& wall = world.MainScene().CreateObject("Wall");
  EXPECT_EQ(ReferencingUtility::GetPhysRef<Body>(wall.AddComponent<Collider>()), nullptr);
}

}  // namespace
