#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "apps/spellpath/game_hooks.h"
#include "engine/app/app.h"
#include "engine/app/headless_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/services/data_folder.h"
#include "game/core/hub/hub.h"
#include "game/environment/obstacles/electricity_tower.h"
#include "game/environment/obstacles/gidrant.h"
#include "game/level/chain/beams_chain_controller.h"
#include "game/level/flow/level_manager.h"
#include "game/progression/player_profile.h"

namespace {

template <class T>
T* FindIn(engine::World& world) {
  std::vector<T*> found;
  for (const auto& scene : world.Scenes())
    for (engine::GameObject* root : scene->RootObjects())
      root->GetComponentsInChildren(found);
  return found.empty() ? nullptr : found.front();
}

// The yard of the game's own content: its second stop's enemies charge past the hydrant, and
// the tower of that stop shocks them all.
class YardChain : public ::testing::Test {
 protected:
  YardChain() {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("spellpath_yard_chain" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    engine::services::DataFolder::Override(folder_);
    settings_.seed = 4;
    settings_.mainScene = "Main";
  }
  ~YardChain() override {
    engine::services::DataFolder::ClearOverride();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  engine::app::AppSettings settings_;
};

TEST_F(YardChain, TheHydrantWetsTheStopsEnemiesAndTheTowersShockLinksThemAll) {
  engine::app::App app(settings_, spellpath::GameStartupHooks());
  ASSERT_TRUE(app.Boot());
  const engine::app::HeadlessBackend backend;
  engine::World& world = app.GetWorld();
  backend.Run(app, 20);
  Profile::PlayerProfile::SetLocationLevelIndex(2);
  Data::Hub::RequestLobbyTransition.OnNext();
  backend.Run(app, 30);
  Levels::LevelManager* manager = FindIn<Levels::LevelManager>(world);
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->GetGameObject().GetScene().Name(), "Level_Yard");
  auto& input = engine::input::InputSystem::For(world);
  input.PressFinger(0, input.ScreenSize() * 0.5f);
  backend.Run(app, 2);
  input.LiftFinger(0);
  backend.Run(app, 30);

  // The first stop cleared by hand; the player rides on to the second.
  for (const auto& enemy : manager->CurrentControlPoint()->AllEnemies())
    enemy->Kill();
  for (int i = 0; i < 900 && !(manager->CurrentControlPointIdx() == 1 &&
                               manager->CurrentControlPoint()->IsActivated());
       ++i)
    backend.Run(app, 1);
  const Levels::ControlPoint& stop = *manager->CurrentControlPoint();
  ASSERT_TRUE(stop.IsActivated());
  auto* hydrant = FindIn<Envirnoment::Gidrant>(world);
  auto* tower = FindIn<Envirnoment::ElectricityTower>(world);
  ASSERT_NE(hydrant, nullptr);
  ASSERT_NE(tower, nullptr);
  ASSERT_EQ(tower->TargetEnemies(), &stop.AllEnemies());

  auto wet = [&] {
    int count = 0;
    for (const auto& enemy : stop.AllEnemies()) {
      if (!enemy || !enemy->IsAlive()) continue;
      for (const auto& condition : enemy->Conditions().Conditions())
        if (condition.Element != nullptr && condition.Element->Id() == "Water") ++count;
    }
    return count;
  };
  // The enemies charge past the hydrant: it bursts as the first of them reach it.
  backend.Run(app, 40);
  hydrant->Kill();
  for (int i = 0; i < 200 && wet() < 3; ++i)
    backend.Run(app, 1);
  const int soaked = wet();
  ASSERT_GE(soaked, 2) << "the jets wet the charging enemies";

  tower->Kill();
  const auto* chain = FindIn<Levels::BeamsChainController>(world);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(static_cast<int>(chain->Chain()->LinkCount()), wet()) << "every wet enemy is linked";
  backend.Run(app, 2);
  EXPECT_EQ(static_cast<int>(chain->Chain()->Beams().size()), wet() - 1);
}

}  // namespace
