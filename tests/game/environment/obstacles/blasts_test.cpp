#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/services/haptics.h"
#include "game/environment/obstacles/barrel.h"
#include "game/environment/obstacles/box.h"
#include "game/environment/obstacles/zoltar_cabin.h"
#include "game/hands/throwing/card.h"
#include "game/hands/throwing/knife.h"
#include "tests/game/environment/obstacles/obstacles_fixture.h"

namespace {

using Envirnoment::Barrel;
using Envirnoment::ZoltarCabin;

constexpr const char* kKnife = "templates/projectiles/knife.json";
constexpr const char* kCard = "templates/projectiles/card.json";
constexpr const char* kShockBeam = "templates/fx/shock_beam.json";

class Blasts : public testing_support::ObstaclesFixture {
 protected:
  Blasts() {
    engine::services::Haptics::SetDisabled(false);
    engine::services::Haptics::ResetPulseCount();
  }
};

TEST_F(Blasts, EveryColliderInReachTakesTheFullDamageOnceAndNothingElseIsTouched) {
  Barrel& barrel = Place<Barrel>("barrel", engine::Vector3(0, 0, 10));
  testing_support::Crate& six = Target(engine::Vector3(3, 0.2f, 10), 6);
  testing_support::Crate& far = Target(engine::Vector3(0, 0.2f, 21.5f), 1);
  // A trigger volume (a death trigger, say) inside the blast is not a victim.
  testing_support::Crate& trigger = Target(engine::Vector3(-3, 0.2f, 10), 1);
  trigger.GetGameObject()
      .GetTransform()
      .GetChild(0)
      .GetGameObject()
      .GetComponent<engine::physics::SphereCollider>()
      ->SetIsTrigger(true);
  Steps(1);
  barrel.Kill();
  EXPECT_TRUE(barrel.IsBroken());
  EXPECT_FLOAT_EQ(six.taken, 120.0f) << "20 for each of its six colliders";
  EXPECT_EQ(six.hits, 6);
  EXPECT_EQ(far.hits, 0) << "beyond the 10 units";
  EXPECT_EQ(trigger.hits, 0);
  EXPECT_TRUE(six.conditions.empty());
  EXPECT_EQ(engine::services::Haptics::PulseCount(), 2) << "the break and the blast";
  barrel.TakeDamage(100.0f);
  Steps(5);
  EXPECT_EQ(six.hits, 6) << "a barrel goes off once";
}

TEST_F(Blasts, ElementsScaleTheDamageThatBreaksABarrel) {
  struct Case {
    const char* element;
    float damage;
    bool breaks;
  } cases[] = {{"fire", 7.0f, true},      // × 3
               {"fire", 6.0f, false},     // 18 of 20
               {"water", 500.0f, false},  // × 0
               {"ice", 20.0f, true},      // × 1 without an entry
               {nullptr, 19.0f, false}};
  float x = -20.0f;
  for (const Case& c : cases) {
    Barrel& barrel = Place<Barrel>("barrel", engine::Vector3(x += 8.0f, 0, 40));
    barrel.TakeDamage(c.damage, c.element != nullptr ? Element(c.element) : nullptr);
    EXPECT_EQ(barrel.IsBroken(), c.breaks) << (c.element ? c.element : "none") << " " << c.damage;
  }
}

TEST_F(Blasts, TwoBarrelsInEachOthersReachGoOffInTheSameCall) {
  Barrel& first = Place<Barrel>("barrel", engine::Vector3(0, 0, 10));
  Barrel& second = Place<Barrel>("barrel", engine::Vector3(4, 0, 10));
  testing_support::Crate& between = Target(engine::Vector3(2, 0.2f, 10), 1);
  first.Kill();
  EXPECT_TRUE(second.IsBroken()) << "20 damage is its whole health";
  EXPECT_FLOAT_EQ(between.taken, 40.0f) << "once from each blast";
  EXPECT_FLOAT_EQ(first.CurrentHealth(), 0.0f) << "the second blast leaves the broken first alone";
}

TEST_F(Blasts, TheBlastKnocksAnEnemyByItsRootBoneFromTheCollidersParentUp) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(2, 0, 10));
  Barrel& barrel = Place<Barrel>("barrel", engine::Vector3(0, 0, 10));
  barrel.Kill();
  EXPECT_LT(target.CurrentHealth(), 100.0f);
  Steps(1);
  EXPECT_GT(glm::length(Bone("HipsBone").Velocity()), 0.5f);
}

TEST_F(Blasts, TheBarrelHidesAndStaysRegisteredOnlyForItsFade) {
  Barrel& barrel = Place<Barrel>("barrel", engine::Vector3(0, 0, 10));
  engine::GameObject& root = barrel.GetGameObject();
  barrel.Kill();
  EXPECT_FALSE(root.GetTransform()
                   .GetChild(0)
                   .GetGameObject()
                   .GetComponent<engine::render::Renderer>()
                   ->Enabled());
  EXPECT_TRUE(root.GetTransform().GetChild(1).GetGameObject().ActiveSelf()) << "the blast shows";
  EXPECT_FALSE(root.GetComponent<engine::physics::Collider>()->Enabled());
  EXPECT_TRUE(barrel.IsFading());
  Steps(static_cast<int>((0.8f + 0.5f) / kStep) + 2);
  EXPECT_FALSE(barrel.IsFading());
}

TEST_F(Blasts, AZeroFadeEndsAtOnceAfterItsDelayWithOneWarning) {
  engine::ScopedLogCapture log;
  Barrel& barrel = PlaceTest<Barrel>("zero_fade_barrel", engine::Vector3(0, 0, 10));
  barrel.Kill();
  Steps(static_cast<int>(0.8f / kStep) + 2);
  EXPECT_FALSE(barrel.IsFading());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "_fadeoutDuration"), 1);
}

// Every knife and card stuck anywhere in a prop goes back to its pool when the prop breaks.
TEST_F(Blasts, EveryBladeStuckInABrokenPropReturns) {
  for (const char* name : {"barrel", "box", "zoltar_cabin"}) {
    engine::GameObject* prop =
        Build(GameTemplate(std::string("templates/obstacles/") + name + ".json"),
              engine::Vector3(0, 0, 30));
    std::vector<Pooling::PoolElement*> blades = {
        &StickInto<Hands::Knife>(*prop, kKnife, 0), &StickInto<Hands::Knife>(*prop, kKnife, 1),
        &StickInto<Hands::Knife>(*prop, kKnife, 2), &StickInto<Hands::Card>(*prop, kCard, 1),
        &StickInto<Hands::Card>(*prop, kCard, 0)};
    prop->GetComponent<Envirnoment::Obstacle>()->Kill();
    for (const Pooling::PoolElement* blade : blades)
      EXPECT_FALSE(blade->IsCommissioned()) << name;
    EXPECT_EQ(InUse(kKnife), 0) << name;
    EXPECT_EQ(InUse(kCard), 0) << name;
    engine::Destroy(*prop);
    Steps(1);
  }
}

TEST_F(Blasts, TheCabinBlowsUpFirstAndShocksAtTheNextHitOfAnyStrength) {
  ZoltarCabin& cabin = Place<ZoltarCabin>("zoltar_cabin", engine::Vector3(0, 0, 10));
  Enemies::Enemy& target = SpawnAt(engine::Vector3(6, 0, 10));
  const std::vector<engine::Ref<Enemies::Enemy>> stop = {engine::Ref<Enemies::Enemy>(&target)};
  cabin.SetTargetEnemies(&stop);
  testing_support::Crate& crate = Target(engine::Vector3(-3, 0.2f, 10), 1);
  cabin.TakeDamage(40.0f);
  EXPECT_TRUE(cabin.Exploded());
  EXPECT_FALSE(cabin.IsBroken()) << "ready to break again";
  EXPECT_FALSE(cabin.Origin->ActiveSelf());
  EXPECT_TRUE(cabin.Destroyed->ActiveSelf());
  EXPECT_FLOAT_EQ(crate.taken, 20.0f);
  EXPECT_FALSE(cabin.Used());
  EXPECT_EQ(InUse(kShockBeam), 0);
  cabin.TakeDamage(0.01f);
  EXPECT_TRUE(cabin.Used());
  EXPECT_EQ(InUse(kShockBeam), 1);
  EXPECT_TRUE(target.HasEffect(GameElement("electricity")));
  EXPECT_FLOAT_EQ(crate.taken, 20.0f) << "the shock is no second blast";
  cabin.TakeDamage(100.0f);
  EXPECT_EQ(InUse(kShockBeam), 1) << "a cabin shocks once";
  Steps(static_cast<int>(3.0f / kStep) + 2);
  EXPECT_EQ(InUse(kShockBeam), 0);
}

}  // namespace
