/*
 * Plays scripted fingers on a full-screen touch area, one 1/64 s frame at a time, and checks its
 * clicks, releases, drag and hold state. A script is fed to the input system first and plays out
 * as the world steps, so the frame counts must line up with the script lengths. Presses come
 * through the event system, except where a test calls the area's handlers directly or from a
 * second screen in front.
 */
#include "game/hands/input/hand_input.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/services/app_events.h"
#include "engine/ui/event_system.h"
#include "tests/game/hands/hands_fixture.h"

namespace {

using engine::Vector2;

// What an area made of a touch sequence: its clicks and releases, and whether it ever counted
// as held (checked after every frame).
struct Outcome {
  int clicks = 0;
  int ups = 0;
  bool held = false;
  Vector2 drag{0.0f};
};

class HandInputTest : public testing_support::HandsFixture {
 protected:
  UI::Control::HandInput& area = FullScreenArea();

  Outcome Run(const std::string& script, int frames) {
    // The callbacks below hold references to this, so it is declared before the subscriptions.
    Outcome outcome;
    auto clicks = area.Click.Subscribe([&](const Vector2&) { ++outcome.clicks; });
    auto ups = area.PointerUp.Subscribe([&](const Vector2&) { ++outcome.ups; });
    Feed(script);
    // The count has to outlast the script: the longest case takes about 21 frames, so after 30 the
    // finger is up.
    for (int i = 0; i < frames; ++i) {
      Frames();
      outcome.held = outcome.held || area.HasPointer();
    }
    // Read after the lift, so the area must keep its last drag rather than clear it on release.
    outcome.drag = area.NormDrag();
    return outcome;
  }
};

struct TouchCase {
  const char* what;
  const char* script;
  int clicks;
  bool held;
  // In widths of the area on both axes: 540 pixels down on a width of 1080 is -0.5. The drag is
  // limited, so 3540 pixels to the left give -1 and not -3.28.
  Vector2 drag;
};

TEST_F(HandInputTest, QuickTapsHoldsAndDragsAroundTheLimits) {
  const TouchCase cases[] = {
      {"a tap of one frame", "press 0 at 540 960 frame 0\nrelease 0", 1, false, {0, 0}},
      {"released after 9 frames (0.141 s)",
       "press 0 at 540 960 frame 0\nhold 0 for 8\nrelease 0",
       1,
       false,
       {0, 0}},
      {"released after 10 frames (0.156 s): too long for a tap, too short to be seen held",
       "press 0 at 540 960 frame 0\nhold 0 for 9\nrelease 0",
       0,
       false,
       {0, 0}},
      {"released after 11 frames: held in the tenth",
       "press 0 at 540 960 frame 0\nhold 0 for 10\nrelease 0",
       0,
       true,
       {0, 0}},
      {"moved at once and released quickly: held at once, and still a tap",
       "press 0 at 540 960 frame 0\nmove 0 to 545 960 over 1\nrelease 0",
       1,
       true,
       {5.0f / 1080.0f, 0}},
      {"dragged a quarter width right and half a width down",
       "press 0 at 540 960 frame 0\nmove 0 to 810 420 over 20\nrelease 0",
       0,
       true,
       {0.25f, -0.5f}},
      {"dragged far beyond the area's width",
       "press 0 at 540 960 frame 0\nmove 0 to 1079 1900 over 12\n"
       "move 0 to -3000 1900 over 3\nrelease 0",
       0,
       true,
       {-1.0f, 0.87037f}},
      {"a quick tap that slides off the area before lifting",
       "press 0 at 1070 960 frame 0\nmove 0 to 1200 960 over 2\nrelease 0",
       0,
       true,
       {0.12037f, 0}},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = Run(c.script, 30);
    EXPECT_EQ(outcome.clicks, c.clicks);
    EXPECT_EQ(outcome.ups, 1);
    EXPECT_EQ(outcome.held, c.held);
    EXPECT_NEAR(outcome.drag.x, c.drag.x, 1e-4f);
    EXPECT_NEAR(outcome.drag.y, c.drag.y, 1e-4f);
    EXPECT_FALSE(area.HasPointer());
  }
}

TEST_F(HandInputTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
  // The second finger lands in frame 2 and is still down at both checks. Followed by mistake, it
  // would give a drag of 500/1080, about 0.46, in place of the first finger's 108/1080.
  Feed(
      "press 0 at 100 100 frame 0\nmove 0 to 208 100 over 20\nrelease 0\n"
      "press 1 at 500 500 frame 2\nmove 1 to 1000 500 over 5\nhold 1 for 30\nrelease 1\n");
  Frames(21);
  EXPECT_NEAR(area.NormDrag().x, 0.1f, 1e-5f) << "follows the first finger only";
  Frames(2);
  EXPECT_FALSE(area.HasPointer()) << "the second finger pressed before the first lifted";
}

TEST_F(HandInputTest, ATrackedFingerIsLetGoOnDisablePauseAndFocusLoss) {
  const struct {
    const char* what;
    std::function<void()> loseIt;
    // Empty for pause and focus: neither is undone, yet a later press must still be tracked, as
    // the focus case shows by running after the pause.
    std::function<void()> restore;
  } cases[] = {
      {"disabled", [&] { area.SetEnabled(false); }, [&] { area.SetEnabled(true); }},
      {"paused", [] { engine::services::AppEvents::RaisePause(true); }, [] {}},
      {"focus lost", [] { engine::services::AppEvents::RaiseFocus(false); }, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int ups = 0;
    auto listening = area.PointerUp.Subscribe([&](const Vector2&) { ++ups; });
    Feed("press 0 at 540 960 frame 0\nhold 0 for 20\nrelease 0");
    // The lift comes after 21 frames: 12 leave the finger held, and the 12 after the loss take the
    // script past the lift.
    Frames(12);
    ASSERT_TRUE(area.HasPointer());
    c.loseIt();
    EXPECT_FALSE(area.HasPointer());
    EXPECT_EQ(ups, 1);
    c.restore();
    Frames(12);
    EXPECT_EQ(ups, 1) << "the finger's own lift finds nothing to release";
    EXPECT_FALSE(area.HasPointer());
  }
}

// A screen in front that takes the first press, forwards it to the area and goes away (as the
// lobby does when its tap starts the level).
class Forwarder : public engine::Component, public engine::ui::PointerDownHandler {
 public:
  explicit Forwarder(UI::Control::HandInput& area) : area_(&area) {}
  void OnPointerDown(const engine::ui::PointerEventData& data) override {
    area_->OnPointerDown(data);
    // Once inactive, this object can't pass the release on, which leaves the area to notice the
    // lift by itself.
    GetGameObject().SetActive(false);
  }

 private:
  UI::Control::HandInput* area_;
};

TEST_F(HandInputTest, APressForwardedFromAnotherScreenAimsAndIsLetGoWhenTheFingerLifts) {
  UI::Control::HandInput& lobby = Area("Lobby", {0, 0}, {1080, 1920});
  lobby.SetEnabled(false);
  lobby.GetGameObject().AddComponent<Forwarder>(area);
  int ups = 0;
  auto listening = area.PointerUp.Subscribe([&](const Vector2&) { ++ups; });
  Feed("press 0 at 540 960 frame 0\nhold 0 for 15\nrelease 0");
  Frames(12);
  EXPECT_TRUE(area.HasPointer()) << "the first tap also aims";
  // The finger lifts after 16 frames, so by frame 17 the area must have dropped it without a
  // release event.
  Frames(5);
  EXPECT_FALSE(area.HasPointer()) << "its release went to the lobby, which is gone";
  EXPECT_EQ(ups, 1);
}

TEST_F(HandInputTest, AForwardedClickIsTimedFromItsOwnPress) {
  // Moves game time to 0.625 s, so that the press times set below stay above zero.
  Frames(40);
  int clicks = 0;
  auto listening = area.Click.Subscribe([&](const Vector2&) { ++clicks; });
  engine::ui::PointerEventData data;
  data.position = {10, 10};
  // No press reached the area, so the age must come from the event: 0.1 s is within the 0.15 s
  // limit and counts, 0.2 s is not.
  data.pressTime = engine::Time::GameTime() - 0.1f;
  area.OnPointerClick(data);
  data.pressTime = engine::Time::GameTime() - 0.2f;
  area.OnPointerClick(data);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
