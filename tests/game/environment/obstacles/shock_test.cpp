#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/core/hub/hub.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/environment/fx/beam_fx.h"
#include "game/environment/obstacles/electricity_tower.h"
#include "tests/game/environment/obstacles/obstacles_fixture.h"

namespace {

using Envirnoment::ElectricityTower;

constexpr const char* kBeam = "templates/fx/shock_beam.json";

// A tower at the origin of the stop and three test enemies before it.
class Towers : public testing_support::ObstaclesFixture {
 protected:
  Towers() : tower(Place<ElectricityTower>("electricity_tower", engine::Vector3(-4, 0, 12))) {
    for (float x : {-2.0f, 0.0f, 2.0f})
      stop.emplace_back(&SpawnAt(engine::Vector3(x, 0, 8)));
    tower.SetTargetEnemies(&stop);
  }
  Enemies::Enemy& At(std::size_t i) { return *stop[i].Get(); }
  // Where each beam's end now is, by enemy.
  std::vector<FX::BeamFX*> Beams() const {
    std::vector<FX::BeamFX*> beams;
    for (const auto& ref : tower.Shock()._beams)
      beams.push_back(ref.Get());
    return beams;
  }
  static engine::Vector3 SpineOf(Enemies::Enemy& e) { return e.Body()->MiddleSpine()->Position(); }
  static engine::Vector3 EndOf(const FX::BeamFX& beam) {
    return beam.GetTransform().GetChild(1).Position();
  }

  ElectricityTower& tower;
  std::vector<engine::Ref<Enemies::Enemy>> stop;
};

TEST_F(Towers, TheShockReachesEveryEnemyOfTheStopAndItsBeamsFollowThemForTheConditionsDuration) {
  At(1).Kill();  // dead before the shock: it still gets its condition and its beam
  tower.Kill();
  ASSERT_TRUE(tower.Used());
  EXPECT_EQ(InUse(kBeam), 3);
  for (std::size_t i = 0; i < stop.size(); ++i)
    EXPECT_TRUE(At(i).HasEffect(GameElement("electricity"))) << i;
  Steps(1);
  At(0).Kill();  // dies during the shock: its beam keeps following it
  At(2).GetTransform().SetPosition(engine::Vector3(3, 0, 6));
  Steps(2);
  const auto beams = Beams();
  ASSERT_EQ(beams.size(), 3u);
  for (std::size_t i = 0; i < stop.size(); ++i) {
    // The beam stops half a unit short of the spine, along its start's facing.
    EXPECT_NEAR(glm::length(EndOf(*beams[i]) - SpineOf(At(i))), 0.5f, 0.05f) << i;
  }
  Steps(static_cast<int>(3.0f / kStep) - 4);
  EXPECT_EQ(InUse(kBeam), 3) << "still up just before 3 s";
  Steps(2);
  EXPECT_EQ(InUse(kBeam), 0);
  EXPECT_TRUE(tower.Shock()._beams.empty());
}

TEST_F(Towers, ASecondHitOnAFiredTowerDoesNothing) {
  tower.Kill();
  Steps(static_cast<int>(3.5f / kStep));
  tower.Heal(100.0f);
  tower.TakeDamage(100.0f);
  EXPECT_EQ(InUse(kBeam), 0);
}

TEST_F(Towers, TheElectricBeamDoesNotSetATowerOff) {
  tower.TakeDamage(1000.0f, GameElement("electricity"));
  EXPECT_FALSE(tower.Used());
  tower.TakeDamage(30.0f, Element("fire"));
  EXPECT_TRUE(tower.Used());
}

TEST_F(Towers, ATowerWithoutEnemiesMarksItselfUsedAndDoesNothing) {
  const std::vector<engine::Ref<Enemies::Enemy>> none;
  for (const auto* list : {static_cast<const decltype(none)*>(nullptr), &none}) {
    ElectricityTower& idle =
        Place<ElectricityTower>("electricity_tower", engine::Vector3(6, 0, 12));
    idle.SetTargetEnemies(list);
    idle.Kill();
    EXPECT_TRUE(idle.Used());
    EXPECT_EQ(InUse(kBeam), 0);
    EXPECT_FALSE(idle.Shock().IsRunning());
  }
}

TEST_F(Towers, ATowerDisabledMidShockStopsAndReturnsItsBeamsOnce) {
  tower.Kill();
  Steps(5);
  tower.GetGameObject().SetActive(false);
  EXPECT_FALSE(tower.Shock().IsRunning());
  EXPECT_EQ(InUse(kBeam), 0);
  EXPECT_EQ(Waiting(kBeam), 3);
  Steps(static_cast<int>(3.0f / kStep));
  EXPECT_EQ(Waiting(kBeam), 3) << "nothing returned twice";
}

TEST_F(Towers, AfterTheCleanupATowerLeavesAloneABeamThePoolHasReissued) {
  tower.Kill();
  Steps(5);
  Data::Hub::Cleanup.OnNext();
  EXPECT_EQ(InUse(kBeam), 0);
  FX::BeamFX* reissued = Pooling::PoolingExt::Pool<FX::BeamFX>(GameTemplate(kBeam));
  ASSERT_NE(reissued, nullptr);
  tower.GetGameObject().SetActive(false);
  Steps(static_cast<int>(3.0f / kStep));
  EXPECT_TRUE(reissued->IsCommissioned()) << "the new user keeps it";
  EXPECT_EQ(InUse(kBeam), 1);
}

}  // namespace
