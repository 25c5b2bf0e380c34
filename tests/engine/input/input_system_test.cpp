/*
 * Feeds finger events and touch scripts into the input system and checks which touches each frame
 * reports. Events given between two frames show up in the next step, and a touch goes through its
 * phases in separate frames, so a quick press and lift still takes two. Scripts are played through
 * the same touches, with frames counted from the moment of feeding. The last test takes the same
 * path through the app and its headless backend.
 */
#include "engine/input/input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/headless_backend.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

using engine::Vector2;
using engine::input::InputSystem;
using engine::input::TouchPhase;
using engine::input::TouchScript;

class InputSystemTest : public ::testing::Test {
 protected:
  engine::World world;
  // Obtained from the world, so it has to be declared after it.
  InputSystem& input = InputSystem::For(world);

  // "finger:phase" for every touch of the next frame.
  std::vector<std::string> Frame() {
    world.Step(1.0f / 60.0f);
    std::vector<std::string> seen;
    for (const auto& touch : input.Touches()) {
      // Indexed by the numeric value of the phase, so the names must stand in the order of the
      // TouchPhase enumerators.
      static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
      seen.push_back(std::to_string(touch.fingerId) + ":" + names[static_cast<int>(touch.phase)]);
    }
    return seen;
  }
};

using Seen = std::vector<std::string>;

TEST_F(InputSystemTest, PhasesFollowWhatTheFingerDid) {
  input.PressFinger(3, {10, 10});
  EXPECT_EQ(Frame(), (Seen{"3:Began"}));
  EXPECT_EQ(Frame(), (Seen{"3:Stationary"}));
  input.MoveFinger(3, {15, 10});
  EXPECT_EQ(Frame(), (Seen{"3:Moved"}));
  EXPECT_EQ(input.FindTouch(3)->deltaPosition, Vector2(5, 0));
  input.PressFinger(4, {50, 50});
  input.LiftFinger(3);
  EXPECT_EQ(Frame(), (Seen{"3:Ended", "4:Began"}));
  // A lifted finger can still be found in the frame that reports it as Ended, and it is gone in
  // the frame after.
  EXPECT_EQ(input.FindTouch(3)->position, Vector2(15, 10)) << "ends where it was";
  input.CancelFinger(4);
  EXPECT_EQ(Frame(), (Seen{"4:Canceled"}));
  EXPECT_EQ(Frame(), (Seen{}));
}

TEST_F(InputSystemTest, AFingerLiftedInTheFrameItPressedIsSeenDownOnce) {
  input.PressFinger(0, {1, 1});
  input.LiftFinger(0);
  EXPECT_EQ(Frame(), (Seen{"0:Began"}));
  EXPECT_EQ(Frame(), (Seen{"0:Ended"}));
  // And pressed again in the frame it ends: the new touch begins next frame, lift and all.
  input.PressFinger(0, {1, 1});
  EXPECT_EQ(Frame(), (Seen{"0:Began"}));
  input.LiftFinger(0);
  input.PressFinger(0, {9, 9});
  input.LiftFinger(0);
  EXPECT_EQ(Frame(), (Seen{"0:Ended"}));
  EXPECT_EQ(Frame(), (Seen{"0:Began"}));
  // The position tells the touches apart: (9, 9) belongs to the second press, whose own lift is
  // reported one frame later.
  EXPECT_EQ(input.FindTouch(0)->position, Vector2(9, 9));
  EXPECT_EQ(Frame(), (Seen{"0:Ended"}));
}

TEST_F(InputSystemTest, AScriptPlaysFromTheNextFrame) {
  // Lets a frame pass first, so the script cannot be relying on the frame count of the world.
  Frame();
  TouchScript script;
  script.Press(0, {0, 0}, 1).MoveTo({30, 0}, 3).Release();
  input.Feed(script);
  EXPECT_TRUE(input.IsPlayingScript());
  // This is frame 0 of the script, and the press is set for frame 1.
  EXPECT_EQ(Frame(), (Seen{}));
  EXPECT_EQ(Frame(), (Seen{"0:Began"}));
  std::vector<float> xs;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Frame(), (Seen{"0:Moved"}));
    xs.push_back(input.FindTouch(0)->position.x);
  }
  // The move covers 30 units in 3 frames, so 10 per frame, and the last of them lands exactly on
  // the target.
  EXPECT_EQ(xs, (std::vector<float>{10, 20, 30}));
  EXPECT_EQ(Frame(), (Seen{"0:Ended"}));
  EXPECT_FALSE(input.IsPlayingScript());
  EXPECT_EQ(Frame(), (Seen{}));
}

TEST_F(InputSystemTest, AScreenOfNoSizeIsRefused) {
  engine::ScopedLogCapture log;
  // One side of zero is enough for a refusal, even though the height is usable.
  input.SetScreenSize({0, 100});
  EXPECT_EQ(input.ScreenSize(), InputSystem::kDefaultScreenSize);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the screen stays as it was"), 1);
  input.SetScreenSize({800, 600});
  EXPECT_EQ(input.ScreenSize(), Vector2(800, 600));
}

TEST(HeadlessBackendTest, AFedScriptPlaysInTheAppsFrames) {
  engine::app::App app({}, {});
  app.Boot();
  const engine::app::HeadlessBackend backend;
  backend.Run(app, 3);
  const auto parsed = TouchScript::Parse("press 7 at 100 200 frame 1\nhold 7 for 2\nrelease 7\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  backend.Feed(app, *parsed.script);
  auto& input = InputSystem::For(app.GetWorld());
  std::vector<int> down;
  for (int frame = 0; frame < 6; ++frame) {
    backend.Run(app, 1);
    down.push_back(input.TouchCount());
  }
  // The press comes in frame 1, the hold covers frames 2 and 3, and the touch still counts in
  // frame 4, where it ends.
  EXPECT_EQ(down, (std::vector<int>{0, 1, 1, 1, 1, 0})) << "down, held two frames, lifted";
}

}  // namespace
