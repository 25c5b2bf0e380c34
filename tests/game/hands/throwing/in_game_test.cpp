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
#include "game/hands/throwing/throwing_hand.h"
#include "game/objects/dynamic_objects_handler.h"
#include "game/progression/player_profile.h"

namespace {

// The game as it boots from its own content, with one throwing hand chosen for the right hand.
class ThrowingInGame : public ::testing::TestWithParam<const char*> {
 protected:
  ThrowingInGame() {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              (std::string("spellpath_throwing_") + GetParam() + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    engine::services::DataFolder::Override(folder_);
    settings_.seed = 5;
    settings_.mainScene = "Main";
  }
  ~ThrowingInGame() override {
    engine::services::DataFolder::ClearOverride();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  engine::app::AppSettings settings_;
};

TEST_P(ThrowingInGame, ATapOnTheScreenThrowsFromTheChosenRightHand) {
  engine::app::App app(settings_, spellpath::GameStartupHooks());
  ASSERT_TRUE(app.Boot());
  const engine::app::HeadlessBackend backend;
  backend.Run(app, 20);  // the level loads and the splash blocker lets touches through
  auto& input = engine::input::InputSystem::For(app.GetWorld());
  // The first tap on the lobby plays the level; the hands take taps from then on.
  input.PressFinger(0, input.ScreenSize() * 0.5f);
  backend.Run(app, 2);
  input.LiftFinger(0);
  backend.Run(app, 2);
  Profile::PlayerProfile::SetSelectedRightHandId(GetParam());
  backend.Run(app, 40);  // the hand comes out and fetches its weapon

  Hands::ThrowingHand* hand = nullptr;
  for (engine::GameObject* root : app.GetWorld().MainScene().RootObjects()) {
    std::vector<Hands::ThrowingHand*> hands;
    root->GetComponentsInChildren(hands);
    for (Hands::ThrowingHand* h : hands)
      if (h->Id() == GetParam()) hand = h;
  }
  ASSERT_NE(hand, nullptr) << GetParam() << " is not out";
  auto* tracker = Levels::DynamicObjectsHandler::Instance();
  ASSERT_NE(tracker, nullptr);
  const std::size_t before = tracker->TrackedCount();

  input.PressFinger(0, input.ScreenSize() * 0.5f);
  backend.Run(app, 2);
  input.LiftFinger(0);
  backend.Run(app, 40);  // the swing, the throw animation and the release
  EXPECT_GT(tracker->TrackedCount(), before) << GetParam() << " threw nothing";
}

INSTANTIATE_TEST_SUITE_P(Hands, ThrowingInGame,
                         ::testing::Values("KnifeHand", "CardHand", "DoveHand", "FlowerHand"));

}  // namespace
