// The main scene's screens as a player meets them, on the real content: booted headless, touched
// through the input system.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/headless_backend.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/rect_transform.h"
#include "game/core/hub/hub.h"
#include "game/ui/widgets/settings_panel.h"
#include "tests/apps/main_scene_app.h"

namespace {

class MainSceneScreens : public testing_support::MainSceneApp {
 protected:
  MainSceneScreens() : MainSceneApp("screens") {}

  engine::GameObject* Find(const std::string& path) {
    return app_->GetWorld().MainScene().Find(path);
  }
  bool Shown(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // A quick tap in the middle of the object's rectangle.
  void TapOn(const std::string& path) {
    engine::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    TapAt(object->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center());
  }
  void TapAt(engine::Vector2 at) {
    auto& input = engine::input::InputSystem::For(app_->GetWorld());
    input.PressFinger(0, at);
    backend_.Run(*app_, 2);
    input.LiftFinger(0);
    backend_.Run(*app_, 2);
  }

  const engine::app::HeadlessBackend backend_;
};

TEST_F(MainSceneScreens, TheLobbysControlsTakeTheirTapsAndATapElsewherePlays) {
  ASSERT_TRUE(app_->Boot());
  int started = 0;
  auto counting = Data::Hub::LevelStarted.Subscribe([&] { ++started; });
  backend_.Run(*app_, 20);  // the level loads and the splash blocker lets touches through
  EXPECT_FALSE(Shown("Screens/Splash"));
  ASSERT_TRUE(Shown("Screens/Lobby panel"));

  TapOn("Screens/Lobby panel/Settings/Button");
  backend_.Run(*app_, 30);
  auto* settings = Find("Screens/Lobby panel/Settings")->GetComponent<UI::SettingsPanel>();
  EXPECT_TRUE(settings->IsActive()) << "the settings unfold";
  EXPECT_EQ(started, 0) << "a tap on the settings does not play";

  TapAt(engine::input::InputSystem::For(app_->GetWorld()).ScreenSize() * 0.5f);
  EXPECT_EQ(started, 1);
  backend_.Run(*app_, 30);
  EXPECT_FALSE(Shown("Screens/Lobby panel"));
  EXPECT_TRUE(Shown("Screens/Game screen/Panel"));
}

}  // namespace
