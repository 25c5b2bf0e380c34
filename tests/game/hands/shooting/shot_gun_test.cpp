#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/core/hub/hub.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/hands/shooting/projectile.h"
#include "game/hands/shooting/shot_gun_hand.h"
#include "game/hands/shooting/shot_gun_projectile.h"
#include "tests/game/hands/shooting/shooting_fixture.h"

namespace {

using Hands::ShotGunHand;
using Hands::ShotGunProjectile;

class ShotGun : public testing_support::ShootingFixture {
 protected:
  ShotGunHand& FetchedGun() {
    auto& gun = Hand<ShotGunHand>("shot_gun_hand");
    EXPECT_TRUE(StepUntil([&] { return gun.WeaponReady(); }, 1.0f)) << "the fetch clip readies it";
    return gun;
  }
  std::size_t Pellets() { return InService<ShotGunProjectile>().size(); }
  // A tap straight ahead of the muzzle.
  engine::Ray Ahead(const ShotGunHand&) {
    return {world.MainScene().Find("ShotGunHand/Model/Gun/Muzzle")->GetTransform().Position(),
            engine::Axis::Forward};
  }
};

TEST_F(ShotGun, IsReadyAndShownOnlyThroughItsFetchClipAndFetchesAgainOnASwitch) {
  auto& gun = Hand<ShotGunHand>("shot_gun_hand");
  engine::GameObject& model = *world.MainScene().Find("ShotGunHand/Model/Gun");
  EXPECT_FALSE(gun.WeaponReady());
  EXPECT_FALSE(model.ActiveSelf()) << "hidden while it is fetched";
  ASSERT_TRUE(StepUntil([&] { return model.ActiveSelf(); }, 1.0f)) << "the GetWeapon key frame";
  EXPECT_FALSE(gun.WeaponReady()) << "shown before it is ready";
  ASSERT_TRUE(StepUntil([&] { return gun.WeaponReady(); }, 1.0f)) << "the WeaponReady key frame";

  Data::Hub::SwitchHand.OnNext();
  EXPECT_FALSE(gun.WeaponReady());
  EXPECT_TRUE(StepUntil([&] { return gun.WeaponReady(); }, 1.0f)) << "fetched again";
}

TEST_F(ShotGun, TapsDuringTheCoolDownOrBeforeTheShotFrameAreDroppedNotQueued) {
  ShotGunHand& gun = FetchedGun();
  gun.Tap(Ahead(gun));
  ASSERT_EQ(Pellets(), 4u) << "one shot of the configuration's four pellets";
  EXPECT_TRUE(gun.InShoot());

  gun.Tap(Ahead(gun));
  ASSERT_TRUE(StepUntil([&] { return !gun.InShoot(); }, 1.0f)) << "the WeaponShot key frame";
  gun.Tap(Ahead(gun));
  EXPECT_GT(gun.ShootTimer(), 0.0f);
  EXPECT_EQ(Pellets(), 4u) << "taps in the cool-down fire nothing";
  ASSERT_TRUE(StepUntil([&] { return gun.ShootTimer() <= 0.0f; }, 1.0f));
  EXPECT_EQ(Pellets(), 0u) << "nothing was queued, and the first pellets' lives are over";

  gun.Tap(Ahead(gun));
  ASSERT_EQ(Pellets(), 4u);
  gun.OnSystemUpdate(5.0f);  // the cool-down is over, the shot clip not yet at its key frame
  gun.Tap(Ahead(gun));
  EXPECT_EQ(Pellets(), 4u);
}

struct SpreadCase {
  const char* gun;
  float spread;
  std::size_t pellets;
};

class ShotGunSpread : public ShotGun, public testing::WithParamInterface<SpreadCase> {};

TEST_P(ShotGunSpread, EveryPelletLeavesWithinTheSpreadAboutEachAxisAndTheSpreadIsUsed) {
  const SpreadCase& c = GetParam();
  auto& gun = LocalHand<ShotGunHand>(c.gun);
  gun.OnWeaponReady();
  float widest = 0.0f;
  for (int shot = 0; shot < 30; ++shot) {
    gun.Tap({gun.GetTransform().Position(), engine::Axis::Forward});
    const auto pellets = InService<ShotGunProjectile>();
    ASSERT_EQ(pellets.size(), c.pellets) << "shot " << shot;
    for (const ShotGunProjectile* pellet : pellets) {
      const engine::Vector3 d = pellet->Direction();
      const float pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
      const float yaw = glm::degrees(std::atan2(d.x, d.z));
      EXPECT_LE(std::abs(pitch), c.spread + 1e-3f);
      EXPECT_LE(std::abs(yaw), c.spread + 1e-3f);
      widest = std::max({widest, std::abs(pitch), std::abs(yaw)});
    }
    Data::Hub::Cleanup.OnNext();
    gun.WeaponShot();
    gun.OnSystemUpdate(5.0f);
  }
  EXPECT_GE(widest, 0.8f * c.spread) << "the pellets fan out over the whole spread";
}

INSTANTIATE_TEST_SUITE_P(Cases, ShotGunSpread,
                         testing::Values(SpreadCase{"gun_spread_0", 0.0f, 4},
                                         SpreadCase{"gun_spread_5", 5.0f, 4},
                                         SpreadCase{"gun_spread_15", 15.0f, 6}));

TEST_F(ShotGun, AGunThatCannotFireSaysSoOnceAndFiresNothing) {
  for (const char* name : {"gun_no_fire_rate", "gun_of_meteors"}) {
    auto& gun = LocalHand<ShotGunHand>(name);
    gun.OnWeaponReady();
    engine::ScopedLogCapture log;
    for (int tap = 0; tap < 3; ++tap) {
      gun.Tap({gun.GetTransform().Position(), engine::Axis::Forward});
      Steps(1);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot fire"), 1) << name;
    EXPECT_EQ(Pellets(), 0u) << name;
    EXPECT_TRUE(InService<Hands::Projectile>().empty()) << name;
    EXPECT_EQ(tracker->TrackedCount(), 0u) << name;
    engine::Destroy(gun.GetGameObject());
    Steps(1);
  }
}

// The pellet pushes along its flight wherever the level lies: far from the world's origin a push
// away from the origin would pull this enemy towards the shooter.
TEST_F(ShotGun, APelletKnocksTheBoneItHitsAlongItsFlightFarFromTheWorldsOrigin) {
  const engine::Vector3 site(0.0f, 0.0f, 300.0f);
  engine::GameObject& floor = world.MainScene().CreateObject("Far floor");
  floor.GetTransform().SetPosition(site + engine::Vector3(0, -0.5f, 0));
  floor.AddComponent<engine::physics::BoxCollider>().SetSize(engine::Vector3(20, 1, 20));
  Enemies::Enemy& target = SpawnAt(site + engine::Vector3(0, 0, 6));
  ShotGunHand& gun = FetchedGun();
  gun.GetTransform().SetPosition(site + engine::Vector3(0.25f, 1.3f, 0.4f));
  Steps(1);
  Enemies::EnemyBone& spine = Bone("SpineBone");
  const engine::Vector3 before = spine.Position();
  const engine::Vector3 muzzle =
      world.MainScene().Find("ShotGunHand/Model/Gun/Muzzle")->GetTransform().Position();
  gun.Tap({muzzle, glm::normalize(before - muzzle)});
  ASSERT_TRUE(StepUntil([&] { return target.CurrentHealth() < target.MaxHealth(); }, 1.0f));
  Steps(5);
  EXPECT_GT(spine.Position().z - before.z, 0.02f) << "knocked away from the shooter";
}

}  // namespace
