#include <gtest/gtest.h>

#include <vector>

#include "game/core/hub/hub.h"
#include "game/hands/area/air_bubble.h"
#include "game/hands/control/aim.h"
#include "game/hands/shooting/buble_hand.h"
#include "game/hands/shooting/meteor_hand.h"
#include "game/hands/shooting/projectile.h"
#include "game/hands/shooting/pump_projectile.h"
#include "game/hands/shooting/shot_gun_hand.h"
#include "game/hands/shooting/shot_gun_projectile.h"
#include "tests/game/hands/shooting/shooting_fixture.h"

namespace {

class Shooting : public testing_support::ShootingFixture {
 protected:
  // An aim point in the empty sky ahead, where nothing is hit.
  Hands::Aim& SkyAim() {
    engine::GameObject& object = world.MainScene().CreateObject("Aim");
    object.GetTransform().SetPosition(engine::Vector3(0.0f, 30.0f, 20.0f));
    return object.AddComponent<Hands::Aim>();
  }
  template <class H>
  H& Fetched(const std::string& name) {
    auto& hand = Hand<H>(name);
    EXPECT_TRUE(StepUntil([&] { return hand.WeaponReady(); }, 1.0f)) << name;
    return hand;
  }
  std::size_t Bubbles() { return InService<Hands::AirBubble>().size(); }
};

TEST_F(Shooting, TheMeteorGunFiresOnTheFirstAimingStepAndThenEveryThirdOfASecond) {
  auto& gun = Hand<Hands::MeteorHand>("meteor_hand");
  Hands::Aim& aim = SkyAim();
  gun.StartAiming(aim);
  std::vector<int> shots;
  for (int step = 0; step < 60; ++step) {
    const std::size_t before = InService<Hands::Projectile>().size();
    gun.TakeAim(aim, kStep);
    if (InService<Hands::Projectile>().size() > before) shots.push_back(step);
    Steps(1);
  }
  gun.EndAiming(aim);
  // 1/3 s is 16.7 steps of 1/50 s: each meteor leaves on the first step after it.
  EXPECT_EQ(shots, (std::vector<int>{0, 17, 34, 51}));
}

TEST_F(Shooting, ABubbleLiftsAWeakenedEnemyAndASecondOneOnlyDamagesIt) {
  Enemies::Enemy& target = SpawnAt(engine::Vector3(0, 0, 6));
  auto& gun = Fetched<Hands::BubleHand>("buble_hand");
  auto shoot = [&] {
    const float health = target.CurrentHealth();
    Steps(13);  // the gun's pace
    gun.Tap(TapAt(Bone("SpineBone").Position()));
    EXPECT_TRUE(StepUntil([&] { return target.CurrentHealth() < health; }, 1.0f));
  };
  shoot();
  EXPECT_FALSE(target.IsBubbled()) << "above the health to bubble, a hit only damages";

  target.TakeDamage(target.CurrentHealth() - 0.3f * target.MaxHealth());
  shoot();
  EXPECT_TRUE(target.IsBubbled());
  EXPECT_EQ(Bubbles(), 1u);
  // The lifted enemy rises out of the gun's line: the second bubble is sent at it from close by.
  const float health = target.CurrentHealth();
  auto* second = Hands::TakeProjectile<Hands::PumpProjectile>(
      &GameTemplate("templates/projectiles/bubble.json"));
  ASSERT_NE(second, nullptr);
  const engine::Vector3 spine = Bone("SpineBone").Position();
  second->GetTransform().SetPosition(spine - engine::Vector3(0, 0, 1));
  second->SetDirection(engine::Axis::Forward);
  second->Speed = 14.0f;
  second->Lifetime = 1.0f;
  second->Damage = 4.0f;
  second->HealthToBubble = 1.0f;
  ASSERT_TRUE(StepUntil([&] { return target.CurrentHealth() < health; }, 0.5f));
  EXPECT_EQ(Bubbles(), 1u) << "one bubble per enemy";
  EXPECT_TRUE(target.IsAlive());
  EXPECT_TRUE(StepUntil([&] { return !target.IsAlive(); }, 2.5f)) << "dies after the kill delay";
}

TEST_F(Shooting, ProjectilesGoBackAtTheEndOfTheirLivesAndOnCleanup) {
  auto& shotgun = Fetched<Hands::ShotGunHand>("shot_gun_hand");
  auto& meteors = Hand<Hands::MeteorHand>("meteor_hand");
  auto& bubbles = Fetched<Hands::BubleHand>("buble_hand");
  Hands::Aim& aim = SkyAim();
  const engine::Ray up{engine::Vector3(0, 1.6f, 0), glm::normalize(engine::Vector3(0, 1, 1))};
  auto fire = [&] {
    shotgun.Tap(up);
    meteors.StartAiming(aim);
    meteors.TakeAim(aim, kStep);
    bubbles.Tap(up);
  };
  fire();
  ASSERT_EQ(InService<Hands::ShotGunProjectile>().size(), 4u);
  ASSERT_EQ(InService<Hands::Projectile>().size(), 1u);
  ASSERT_EQ(InService<Hands::PumpProjectile>().size(), 1u);
  EXPECT_EQ(tracker->TrackedCount(), 6u) << "the level tracks each one";

  Steps(35);  // 0.7 s: all still flying
  EXPECT_EQ(InService<Hands::ShotGunProjectile>().size(), 4u);
  Steps(10);  // past the pellets' 0.8 s
  EXPECT_TRUE(InService<Hands::ShotGunProjectile>().empty());
  EXPECT_EQ(InService<Hands::Projectile>().size(), 1u);
  Steps(60);  // past the meteor's and the bubble's 2 s
  EXPECT_TRUE(InService<Hands::Projectile>().empty());
  EXPECT_TRUE(InService<Hands::PumpProjectile>().empty());
  EXPECT_EQ(tracker->TrackedCount(), 0u);

  shotgun.WeaponShot();
  shotgun.OnSystemUpdate(5.0f);
  meteors.StartAiming(aim);
  fire();
  EXPECT_EQ(tracker->TrackedCount(), 6u);
  Data::Hub::Cleanup.OnNext();
  EXPECT_EQ(tracker->TrackedCount(), 0u);
  EXPECT_TRUE(InService<Hands::ShotGunProjectile>().empty());
  EXPECT_TRUE(InService<Hands::Projectile>().empty());
  EXPECT_TRUE(InService<Hands::PumpProjectile>().empty());
  EXPECT_EQ(Waiting("templates/projectiles/pellet.json"), 4);
}

}  // namespace
