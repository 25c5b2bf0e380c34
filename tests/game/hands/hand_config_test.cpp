/*
 * Checks hand records from two sides: the values a newly made record starts with, and the records
 * the game ships. The content fixture loads the whole config folder once per test and files the
 * records under their ids. One test then compares those ids with the list of hands the game names,
 * and the other checks that each record has the values its family needs to work.
 */
#include "game/hands/config/hand_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/assets/asset_database.h"
#include "game/enemies/content_types.h"
#include "game/hands/config/area_hand_config.h"
#include "game/hands/config/beam_hand_config.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/content_types.h"

namespace {

using namespace Data::Hands;

// Each record is made in code without loading a file, so the table pins the defaults themselves. A
// changed default fails here under the name in its row.
TEST(HandConfigTest, NewRecordsHoldTheirFamilysDefaults) {
  const BeamHandConfig beam;
  const IceHandConfig ice;
  const AreaHandConfig area;
  const PumpHandConfig pump;
  const DoveHandConfig dove;
  const ShotGunHandConfig shotgun;
  const BubleHandConfig bubble;
  const EarthHandConfig earth;
  const FlowerHandConfig flower;
  const struct {
    const char* what;
    float value;
    float expected;
  } defaults[] = {
      {"beam push", beam.PushForce(), 25},
      {"beam bone push", beam.PuppetPushForce(), 1500},
      {"ice bone push", ice.PuppetPushForce(), 1500},
      {"ice per second", ice.IcePerSecond(), 0.3f},
      {"black hole", BlackHoleHandConfig().BlackHoleExpandSpeed(), 0.5f},
      {"dark", DarkHandConfig().HealthToDissolve(), 0.25f},
      {"glass", GlassHandConfig().GlassPerSecond(), 0.3f},
      {"melt", MeltHandConfig().MeltPerSecond(), 0.3f},
      {"metal", MetalLiquidHandConfig().MetalPerSecond(), 0.3f},
      {"area push", area.PushForce(), 25},
      {"area bone push", area.PuppetPushForce(), 0},
      {"pump inflation", pump.InflationPerSecond(), 0.3f},
      {"pump to fly", pump.InflationToFly(), 1},
      {"pump kill delay", pump.KillDelay(), 2},
      {"air bubble", AirHandConfig().HealthToBubble(), 0},
      {"dove circling", dove.FlyAroundSpeed(), 50},
      {"dove first peck", dove.FirstAttackDelay(), 0.2f},
      {"dove pecks", dove.AttackRate(), 1},
      {"shotgun spread", shotgun.SpreadAngle(), 5},
      {"shotgun pellets", static_cast<float>(shotgun.ProjectileCount()), 4},
      {"shotgun bone push", shotgun.MaxPuppetPushForce(), 7000},
      {"bubble per hit", bubble.InflationPerHit(), 0.3f},
      {"bubble kill delay", bubble.KillDelay(), 2},
      {"bubble health", bubble.HealthToBuble(), 10},
      {"earth damage", earth.MaxDamage(), 50},
      {"earth bone push", earth.MaxPuppetPushForce(), 7000},
      {"earth impulse", earth.MaxImpulse(), 50},
      {"earth speed", earth.Speed(), 25},
      {"earth force", earth.Force(), 1350},
      {"earth mass", earth.Mass(), 60},
      {"earth distance", earth.MaxDistance(), 20},
      {"earth slowing", earth.VelocityReduction(), 0.5f},
      {"flower radius", flower.ExplosionRadius(), 5},
      {"flower speed", flower.Speed(), 25},
  };
  for (const auto& d : defaults)
    EXPECT_FLOAT_EQ(d.value, d.expected) << d.what;
  // The table holds only floats, so the vector and the pointer are checked apart from it.
  EXPECT_EQ(earth.Torque(), engine::Vector3(0.0f));
  EXPECT_EQ(beam.Condition().Element, nullptr);
  // Knife records can't rely on this default: EveryHandIsUsableAsAuthored demands card damage
  // above 0.
  EXPECT_EQ(KnifeHandConfig().CardDamage(), 0.0f);
  EXPECT_EQ(MeteorHandConfig().FireRate(), 0.0f);
}

// The game's own hand records.
class HandContentTest : public ::testing::Test {
 protected:
  // The types are registered before the first load, since the files are read as those types. One
  // report gathers the problems of all files and is checked once at the end, so one bad file
  // doesn't hide the next.
  HandContentTest() {
    Enemies::RegisterContentTypes();
    Hands::RegisterContentTypes();
    for (const std::string& path : assets.ListFiles("config/hands", ".json")) {
      const auto* config = assets.Load<HandConfig>(path, report);
      EXPECT_NE(config, nullptr) << path;
      // A multimap keeps both records when two files share an id. A plain map would drop the
      // second and the duplicate would go unseen.
      if (config != nullptr) configs.emplace(config->Id(), config);
    }
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
  }

  // The shared default database; configs only points at the records loaded from it.
  engine::assets::AssetDatabase& assets = engine::assets::AssetDatabase::Default();
  engine::assets::LoadReport report;
  std::multimap<std::string, const HandConfig*> configs;
};

TEST_F(HandContentTest, EveryHandTheGameNamesHasOneRecord) {
  const char* named[] = {
      "LightHand",  "WaterHand",       "FireHand",       "KnifeHand",       "EarthHand",
      "AirHand",    "LightEnergyHand", "DarkEnergyHand", "MetalLiquidHand", "GreenBeamHand",
      "GlassHand",  "BlackHoleHand",   "WhirlpoolHand",  "MeteorHand",      "FlamerHand",
      "PumpHand",   "IceHand",         "MeltHand",       "CardHand",        "DoveHand",
      "FlowerHand", "ShotGunHand",     "BubleHand",      "BunnyHand",       "MagicWandHand"};
  // The size and the single counts work together: 25 records with each of the 25 names found once
  // leaves no room for a missing, doubled or unlisted hand. A new hand must be added to the list
  // above.
  EXPECT_EQ(configs.size(), std::size(named));
  for (const char* id : named)
    EXPECT_EQ(configs.count(id), 1u) << id;
}

TEST_F(HandContentTest, EveryHandIsUsableAsAuthored) {
  for (const auto& [id, config] : configs) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(config->Name().empty());
    // A missing element ends the test at this hand, so the hands after it aren't checked; the
    // trace tells which one it was.
    ASSERT_NE(config->Element(), nullptr);
    // The casts ask for a family's base type, so records of derived types take their family's
    // branch.
    if (const auto* continuous = dynamic_cast<const ContinuousHandConfig*>(config)) {
      EXPECT_NE(continuous->Condition().Element, nullptr);
      EXPECT_GT(continuous->Condition().Duration, 0.0f);
      EXPECT_GT(continuous->CreatureDamage(), 0.0f);
    } else if (const auto* shooter = dynamic_cast<const ProjectileHandConfig*>(config)) {
      EXPECT_GT(shooter->ProjectileSpeed(), 0.0f);
      EXPECT_GT(shooter->ProjectileDamage(), 0.0f);
      EXPECT_GT(shooter->ProjectileLifetime(), 0.0f);
      // Dove records are let off this check. For the others a rate of 4 means a wait of 0.25 s,
      // and a rate of 0 would divide by zero.
      if (dynamic_cast<const DoveHandConfig*>(config) == nullptr) {
        EXPECT_GT(shooter->FireRate(), 0.0f) << "the cool-down is 1 / fire rate";
      }
    } else if (const auto* knife = dynamic_cast<const KnifeHandConfig*>(config)) {
      EXPECT_GT(knife->CardSpeed(), 0.0f);
      EXPECT_GT(knife->CardDamage(), 0.0f);
    } else {
      // Whatever fits none of the families above must be a thrown body. A record of a new family
      // fails here until it gets a branch of its own.
      const auto* thrown = dynamic_cast<const ThrownBodyHandConfig*>(config);
      ASSERT_NE(thrown, nullptr) << "a hand of no known family";
      // With the default distance of 20 and speed of 25 a flight takes 0.8 s; a speed of 0 would
      // give it no end.
      EXPECT_GT(thrown->Speed(), 0.0f) << "the flight lasts distance / speed";
    }
  }
}

}  // namespace
