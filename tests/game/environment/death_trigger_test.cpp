#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/environment/content_types.h"
#include "game/environment/death_trigger.h"
#include "tests/game/enemies/enemy_fixture.h"

namespace {

using Envirnoment::DeathTrigger;

class DeathTriggers : public testing_support::EnemyFixture {
 protected:
  DeathTriggers() { Envirnoment::RegisterContentTypes(); }
  // A trigger box around `centre`.
  void PlaceTrigger(const engine::Vector3& centre, const engine::Vector3& size) {
    engine::GameObject& volume = world.MainScene().CreateObject("DeathTrigger");
    volume.GetTransform().SetPosition(centre);
    auto& box = volume.AddComponent<engine::physics::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
    volume.AddComponent<DeathTrigger>();
  }
};

TEST_F(DeathTriggers, ABoneEnteringKillsItsEnemyAndDeactivatesThatBonesObject) {
  Enemies::Enemy& victim = Spawn();
  Enemies::EnemyBone& head = Bone("HeadBone");
  PlaceTrigger(head.GetTransform().Position(), engine::Vector3(0.1f));
  Steps(2);
  EXPECT_FALSE(victim.IsAlive());
  EXPECT_EQ(std::count(hub.begin(), hub.end(), "died"), 1);
  EXPECT_FALSE(head.GetGameObject().ActiveSelf());
  EXPECT_TRUE(Bone("HipsBone").GetGameObject().ActiveSelf()) << "only the bone that entered";
}

TEST_F(DeathTriggers, WhatCannotBeDamagedPassesThrough) {
  engine::GameObject& crate = world.MainScene().CreateObject("Crate");
  crate.GetTransform().SetPosition({5, 3, 0});
  crate.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(0.5f));
  crate.AddComponent<engine::physics::Rigidbody>();
  PlaceTrigger({5, 1, 0}, {2, 1, 2});
  Steps(60);
  EXPECT_TRUE(crate.ActiveSelf());
  EXPECT_LT(crate.GetTransform().Position().y, 1.5f) << "it fell into the volume";
}

}  // namespace
