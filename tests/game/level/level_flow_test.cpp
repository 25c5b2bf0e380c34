#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"
#include "tests/game/level/flow_fixture.h"

namespace {

using Data::Hub;
using Profile::PlayerProfile;
using Strings = std::vector<std::string>;

class LevelFlowTest : public testing_support::FlowFixture {
 protected:
  // Past the passive levels, so enemies chase.
  static void Veteran() { PlayerProfile::SetVisualLevelIndex(2); }
  // The current stop is looked up again on each check, so the wait follows the index when it
  // moves. After clearing a stop, the tests first wait for a sign that it was passed, so that this
  // looks at the next one.
  bool Activated() {
    return Until([this] { return Manager().CurrentControlPoint()->IsActivated(); });
  }
};

TEST_F(LevelFlowTest, ALevelRunsFromStartToFinishAndTheNextOneLoads) {
  Veteran();
  Boot();
  EXPECT_EQ(hub, (Strings{"LevelGenerationStarted ThreeStops", "LevelGenerationCompleted Level_3",
                          "LevelProgressChanged 0", "ControlPointChanged Start"}));
  EXPECT_FALSE(Player().IsMoving());
  EXPECT_FALSE(Manager().ControlPoints()[1]->ContentRoot()->ActiveSelf()) << "later stops hide";

  const std::size_t mark = hub.size();
  Hub::LevelStarted.OnNext();
  ASSERT_TRUE(Activated());
  EXPECT_EQ(Walker(EnemyNamed("Grunt")).chases, 1);
  ClearStop();
  ASSERT_TRUE(Until([this] { return Player().IsMoving(); }));
  EXPECT_EQ(Manager().CurrentControlPointIdx(), 1);
  EXPECT_TRUE(Manager().CurrentControlPoint()->ContentRoot()->ActiveSelf()) << "shown again";

  // The bend carries no stop: the player rides on to the next stop and halts there.
  ASSERT_TRUE(Activated());
  EXPECT_FALSE(Player().IsMoving());
  EXPECT_FALSE(Manager().ControlPoints()[0]->ContentRoot()->ActiveSelf()) << "left behind";
  EXPECT_EQ(Walker(EnemyNamed("Left")).chases, 1);
  EXPECT_EQ(Walker(EnemyNamed("Right")).chases, 1);
  ClearStop();
  ASSERT_TRUE(Until([] { return PlayerProfile::VisualLevelIndex() == 3; }));
  EXPECT_EQ(Since(mark),
            (Strings{"LevelStarted", "LevelProgressChanged 0.5", "ControlPointChanged Stop",
                     "LevelProgressChanged 1", "ControlPointChanged Finish", "PlayerFinished",
                     "LevelComplete", "PlayFinishAnimation"}));
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 50);
  EXPECT_EQ(PlayerProfile::LocationLevelIndex(), 1);

  hub.clear();
  Hub::RequestLobbyTransition.OnNext();
  Frames(4);
  EXPECT_EQ(SceneCount("ThreeStops"), 0);
  EXPECT_EQ(SceneCount("FourStops"), 1);
  EXPECT_EQ(hub, (Strings{"RequestLobbyTransition", "LoadLevel", "Cleanup",
                          "LevelGenerationStarted FourStops", "LevelGenerationCompleted Level_4",
                          "LevelProgressChanged 0", "ControlPointChanged A"}));
}

TEST_F(LevelFlowTest, ProgressRisesInEqualStepsAndTheFinishMakesItExactlyOne) {
  PlayerProfile::SetLocationLevelIndex(1);
  Boot();
  ASSERT_EQ(SceneCount("FourStops"), 1);
  std::vector<float> progress;
  listening.Add(
      Hub::LevelProgressChanged.Subscribe([&](const float& p) { progress.push_back(p); }));
  Hub::LevelStarted.OnNext();
  for (int stop = 0; stop < 3; ++stop) {
    ASSERT_TRUE(Activated()) << stop;
    ClearStop();
    ASSERT_TRUE(Until([&] { return Manager().CurrentControlPointIdx() == stop + 1; }));
  }
  ASSERT_TRUE(Until([] { return PlayerProfile::VisualLevelIndex() == 1; }));
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[0], 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(progress[1], 2.0f / 3.0f);
  EXPECT_EQ(progress[2], 1.0f);
  EXPECT_EQ(PlayerProfile::SoftCurrency(), 60);
  // The last level of location 0: the game moves on to location 1.
  EXPECT_EQ(PlayerProfile::ActualLocationIndex(), 1);
  EXPECT_EQ(PlayerProfile::LocationLevelIndex(), 0);
  EXPECT_EQ(PlayerProfile::VisualLocationIndex(), 1);
}

TEST_F(LevelFlowTest, AFailedLevelStopsItsEnemiesThenTheSameSceneComesBack) {
  // Needed for the failure: on a passive level the enemy would not chase, so it would not reach
  // the player and attack.
  Veteran();
  Boot();
  Hub::LevelStarted.OnNext();
  ASSERT_TRUE(Activated());
  Enemies::Enemy& grunt = EnemyNamed("Grunt");
  // It walks up to the player and attacks.
  ASSERT_TRUE(Until([&] { return Walker(grunt).DestReached(); }));
  Frames(1);
  const Strings ending{"EnemyAttack", "LevelFailed"};
  // Guards the iterator arithmetic below, which needs at least two journal lines.
  ASSERT_GE(hub.size(), 2u);
  EXPECT_EQ(Strings(hub.end() - 2, hub.end()), ending);
  EXPECT_FALSE(Walker(grunt).IsMoving.Value());

  // Clearing the stop afterwards moves nothing on.
  const std::size_t mark = hub.size();
  // In a running level the death of the stop's enemy would send the player on; after a failure it
  // must not raise a signal or move the saved position.
  grunt.Kill();
  Frames(60);
  EXPECT_TRUE(Since(mark).empty());
  EXPECT_FALSE(Player().IsMoving());
  EXPECT_EQ(PlayerProfile::VisualLevelIndex(), 2);
  EXPECT_EQ(PlayerProfile::LocationLevelIndex(), 0);

  // The name and the scene count are the same before and after the reload. This reference turns
  // false once the old instance is gone, which proves that the scene was really replaced.
  engine::Ref<engine::Scene> failed(*scenes->GetSceneByName("ThreeStops"));
  Hub::RequestLobbyTransition.OnNext();
  // From here on grunt refers to an enemy of the unloaded scene and must not be used.
  Frames(4);
  EXPECT_FALSE(failed);
  EXPECT_EQ(SceneCount("ThreeStops"), 1);
  EXPECT_EQ(hub.back(), "ControlPointChanged Start");
  EXPECT_EQ(PlayerProfile::LocationLevelIndex(), 0) << "the saved position did not move";

  // The level plays again from its start.
  Hub::LevelStarted.OnNext();
  ASSERT_TRUE(Activated());
  ClearStop();
  ASSERT_TRUE(Until([this] { return Manager().CurrentControlPointIdx() == 1; }));
  EXPECT_EQ(hub.back(), "ControlPointChanged Stop");
}

TEST_F(LevelFlowTest, EnemiesOfPassiveLevelsNeverChaseButStillHaveToDie) {
  Boot();
  for (int visualLevel : {0, 1, 2}) {
    SCOPED_TRACE(visualLevel);
    // The location's level index stays 0, so the same scene reloads each time and just the index
    // shown varies: 0 and 1 are passive, 2 is not.
    PlayerProfile::SetVisualLevelIndex(visualLevel);
    Hub::RequestLobbyTransition.OnNext();
    Frames(4);
    Hub::LevelStarted.OnNext();
    ASSERT_TRUE(Activated());
    const bool passive = visualLevel < 2;
    EXPECT_EQ(Manager().CurrentControlPoint()->IsPassive(), passive);
    EXPECT_EQ(Walker(EnemyNamed("Grunt")).chases, passive ? 0 : 1);
    if (!passive) continue;
    Frames(100);
    EXPECT_FALSE(Manager().CurrentControlPoint()->IsPassed()) << "its enemy is alive";
    ClearStop();
    Frames(1);
    // Reads stop 0 by its index, because the current stop may already be the next one once this
    // one has passed.
    EXPECT_TRUE(Manager().ControlPoints()[0]->IsPassed());
  }
}

TEST_F(LevelFlowTest, EnemiesOutOfViewOrFarBelowTheActiveStopDie) {
  Boot("BareMain");
  ASSERT_NE(scenes->LoadScene("Lookout"), nullptr);
  Frames(5);
  // Lists the dead in the order in which the stop holds its enemies, so the expected names below
  // depend on that order.
  auto dead = [this] {
    Strings names;
    for (const auto& enemy : Manager().ControlPoints()[0]->AllEnemies())
      if (!enemy->IsAlive()) names.push_back(enemy->GetGameObject().Name());
    return names;
  };
  EXPECT_TRUE(dead().empty()) << "nothing happens before the stop activates";
  Hub::LevelStarted.OnNext();
  Frames(3);
  EXPECT_EQ(dead(), (Strings{"Behind", "Off the edge", "Too low"}));
  EXPECT_TRUE(Manager().ControlPoints()[0]->IsActivated()) << "the rest are alive";
}

TEST_F(LevelFlowTest, AStopLeavesTheFramePassWhenDisabledOrDestroyed) {
  Veteran();
  Boot();
  Hub::LevelStarted.OnNext();
  ASSERT_TRUE(Activated());
  Levels::ControlPoint& start = *Manager().ControlPoints()[0];
  // With its object inactive the stop gets no frame calls, so it cannot notice that its enemies
  // have died, however many frames run.
  start.GetGameObject().SetActive(false);
  ClearStop();
  Frames(40);
  EXPECT_FALSE(start.IsPassed());
  EXPECT_EQ(Manager().CurrentControlPointIdx(), 0);
  start.GetGameObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(start.IsPassed()) << "back on the frame pass while still activated";

  // The next stop, destroyed while active (its level going), is never called again.
  ASSERT_TRUE(Activated());
  Levels::ControlPoint& stop = *Manager().CurrentControlPoint();
  engine::Ref<Levels::ControlPoint> gone(stop);
  // Taken before the stop is destroyed, since the stop cannot be asked for its enemies afterwards.
  const auto enemies = stop.AllEnemies();
  engine::Destroy(stop);
  Frames(1);
  for (const auto& enemy : enemies)
    enemy->Kill();
  Frames(40);
  EXPECT_FALSE(gone);
  // The index stays at 1: killing the enemies of a destroyed stop does not pass it.
  EXPECT_EQ(Manager().CurrentControlPointIdx(), 1);
}

TEST_F(LevelFlowTest, TheTowersAndCabinsUnderAStopShareItsOwnEnemyList) {
  Boot("BareMain");
  ASSERT_NE(scenes->LoadScene("Shockers"), nullptr);
  Frames(2);
  const Levels::ControlPoint& stop = *Manager().ControlPoints()[0];
  ASSERT_EQ(stop.AllEnemies().size(), 2u);
  const auto* cabin = world.FindFirstActive<Envirnoment::ZoltarCabin>();
  ASSERT_NE(cabin, nullptr);
  std::vector<Envirnoment::ElectricityTower*> towers;
  for (engine::GameObject* root : Manager().GetGameObject().GetScene().RootObjects())
    root->GetComponentsInChildren(towers);
  ASSERT_EQ(towers.size(), 2u);
  for (const auto* t : towers) {
    if (t->GetGameObject().Name() == "Stray tower")
      EXPECT_EQ(t->TargetEnemies(), nullptr) << "under no stop, it gets no list";
    else
      EXPECT_EQ(t->TargetEnemies(), &stop.AllEnemies()) << "the very list, not a copy";
  }
  EXPECT_EQ(cabin->TargetEnemies(), &stop.AllEnemies());
}

TEST_F(LevelFlowTest, ALevelWithoutAPathOrAFinishIsReportedAndTheGameCarriesOn) {
  Boot("BareMain");
  struct Case {
    const char* scene;
    const char* error;
  };
  for (const Case& c : {Case{"OneStop", "The level has 1 stops; it needs a start and a finish"},
                        Case{"NoPath", "No spline is assigned"}}) {
    SCOPED_TRACE(c.scene);
    // A new capture for each case, so that the expected single error is counted from zero.
    engine::ScopedLogCapture log;
    engine::Scene* scene = scenes->LoadScene(c.scene);
    ASSERT_NE(scene, nullptr);
    Frames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, c.error), 1);
    hub.clear();
    Hub::LevelStarted.OnNext();
    Frames(30);
    EXPECT_EQ(std::count(hub.begin(), hub.end(), "LevelComplete"), 0);
    (void)scenes->UnloadSceneAsync(c.scene);
    // Lets the unload finish, so that the next case does not run beside this scene.
    Frames(1);
  }
}

}  // namespace
