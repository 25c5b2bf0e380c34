#include <gtest/gtest.h>

#include "engine/app/startup_splash.h"
#include "engine/input/input_system.h"
#include "engine/input/touch_script.h"
#include "game/core/hub/hub.h"
#include "game/ui/widgets/splash_screen_blocker.h"
#include "tests/game/ui/widgets_fixture.h"

namespace {

using Data::Hub;

class SplashScreenBlockerTest : public testing_support::WidgetsFixture {
 protected:
  engine::GameObject& Blocker() {
    engine::GameObject& object = Object("Blocker");
    object.AddComponent<UI::SplashScreenBlocker>()._delayBeforeDisable = 0.1f;
    return object;
  }
  // Puts a finger down for the next frames; whether the game sees it after one frame.
  bool TouchSeen() {
    engine::input::TouchScript touch;
    touch.Press(0, {10, 10}, 0).Hold(2).Release();
    auto& input = engine::input::InputSystem::For(world);
    input.Feed(touch);
    Frames(1);
    const bool seen = input.TouchCount() > 0;
    Frames(4);
    return seen;
  }
};

TEST_F(SplashScreenBlockerTest, WithoutASplashItGoesShortlyAfterTheLevelHasLoaded) {
  engine::GameObject& blocker = Blocker();
  Frames(5);
  EXPECT_TRUE(TouchSeen()) << "nothing is blocked before a level has loaded";
  Hub::LevelGenerationCompleted.OnNext({});
  EXPECT_FALSE(TouchSeen());
  EXPECT_TRUE(blocker.ActiveSelf());
  Frames(3);
  EXPECT_FALSE(blocker.ActiveSelf()) << "0.1 s after the first frame";
  Frames(2);
  EXPECT_TRUE(TouchSeen());
  Hub::LevelGenerationCompleted.OnNext({});
  EXPECT_TRUE(TouchSeen()) << "it counts down once";
}

TEST_F(SplashScreenBlockerTest, WithASplashItBlocksUntilTheSplashHasGoneAndADelayMore) {
  engine::app::StartupSplash& splash = engine::app::StartupSplash::Begin(world);
  EXPECT_FALSE(engine::app::StartupSplash::IsFinished());
  engine::GameObject& blocker = Blocker();
  Hub::LevelGenerationCompleted.OnNext({});
  Frames(120);
  EXPECT_TRUE(blocker.ActiveSelf());
  EXPECT_FALSE(TouchSeen());
  splash.Finish();
  EXPECT_TRUE(engine::app::StartupSplash::IsFinished());
  Frames(4);
  EXPECT_TRUE(blocker.ActiveSelf());
  Frames(4);
  EXPECT_FALSE(blocker.ActiveSelf());
  Frames(2);
  EXPECT_TRUE(TouchSeen());
}

}  // namespace
