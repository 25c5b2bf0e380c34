#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/tweening/ab_anchored_mover.h"
#include "game/core/tweening/ab_canvas_fader.h"
#include "game/core/tweening/ab_ui_tweeners.h"
#include "tests/game/core/tweening/tweener_probe.h"
#include "tests/game/core/update_fixture.h"

namespace {

using engine::Vector2;
using Journal = std::vector<std::string>;
using Tweening::ABState;
using Tweening::TweenType;

class UiTweenersTest : public testing_support::UpdateFixture {
 protected:
  // An eighth is exact in binary floating point, so summed steps hit times such as 0.25 and 0.5
  // without rounding.
  void Eighths(int n) { Frames(n, 0.125f); }
  engine::GameObject& object = world.MainScene().CreateObject("Panel");
};

class CanvasFaderTest : public UiTweenersTest {
 protected:
  CanvasFaderTest() {
    fader._cgGO = screen;
    fader._cg = group;
    fader._aState = 0.0f;
    fader._bState = 1.0f;
    // Seconds for the timed fade of the fade-in test; with MoveTowards the same field is read as
    // opacity per second.
    fader._durationSpeedToA = fader._durationSpeedToB = 0.5f;
  }
  engine::GameObject& screen = world.MainScene().CreateObject("Screen");
  engine::ui::CanvasGroup& group = screen.AddComponent<engine::ui::CanvasGroup>();
  Tweening::ABCanvasFader& fader = object.AddComponent<Tweening::ABCanvasFader>();
  // Built last, as it subscribes to the fader, yet before the constructor body, so it hears
  // everything a test triggers.
  testing_support::SignalJournal signals{fader};
};

TEST_F(CanvasFaderTest, AFadeInWaitsAtTheOtherStatesOpacityThenSwitchesOnArrival) {
  screen.SetActive(false);
  group.SetInteractable(false);
  fader._enableGOOnB = true;
  fader._enableInteractivityOnB = true;
  fader._blockStateB = true;
  fader._delayBeforeB = 0.25f;
  // Neither state's opacity, so the 0 read after DoB shows that the fade sets its own start.
  group.SetAlpha(0.7f);
  fader.DoB();
  EXPECT_TRUE(screen.ActiveSelf());
  EXPECT_TRUE(group.Interactable());
  EXPECT_TRUE(group.BlocksRaycasts());
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f) << "starts from A's opacity";
  Eighths(2);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f) << "the whole delay";
  // The delay of 0.25 is used up, so this is the first step of the fade: 0.125 / 0.5 is a fraction
  // of 0.25.
  Eighths(1);
  EXPECT_NEAR(group.Alpha(), 0.25f, 1e-5f);
  // The fraction is now 0.5 and applies to what is left: 0.25 + 0.75 * 0.5 = 0.625. A plain linear
  // fade would give 0.5.
  Eighths(1);
  EXPECT_NEAR(group.Alpha(), 0.625f, 1e-5f) << "half the time: half the rest, from where it is";
  // The same rule gives 0.90625 at fraction 0.75, and fraction 1 lands exactly on 1.
  Eighths(2);
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
  EXPECT_EQ(fader.CurrentState(), ABState::BState);
  EXPECT_EQ(signals.entries, (Journal{"started", "B"})) << "no Complete from a fader";
}

TEST_F(CanvasFaderTest, AFadeOutByStepsSwitchesTheScreenOffWhenItArrives) {
  fader._tweenType = TweenType::MoveTowards;
  fader._durationSpeedToA = 2.0f;  // opacity per second
  fader._disableGOOnA = true;
  fader._disableInteractivityOnA = true;
  fader._blockStateA = false;
  fader.DoA();
  // Raycast blocking and interactivity change before any frame has passed, whereas the object
  // itself stays active until the opacity reaches A.
  EXPECT_FALSE(group.BlocksRaycasts()) << "touches pass through at once";
  EXPECT_FALSE(group.Interactable()) << "and the widgets stop reacting";
  // Two per second is 0.25 a step: 1.0 falls to 0.5 in two steps and to 0 in four.
  Eighths(2);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
  EXPECT_TRUE(screen.ActiveSelf());
  Eighths(2);
  EXPECT_FALSE(screen.ActiveSelf());
  EXPECT_FALSE(group.Interactable());
  EXPECT_EQ(signals.entries, (Journal{"started", "A"}));
  fader.ForceB();
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
  EXPECT_EQ(fader.CurrentState(), ABState::BState);
  EXPECT_EQ(signals.entries, (Journal{"started", "A"})) << "a jump says nothing";
}

TEST_F(UiTweenersTest, TheAnchoredMoverGoesAtItsSpeedAndLandsWithinItsTolerance) {
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  auto& mover = object.AddComponent<Tweening::ABAnchoredMover>();
  testing_support::SignalJournal signals(mover);
  mover._initialA = {0, 0};
  mover._destinationB = {0, 300};
  mover._movementSpeed = 400.0f;
  mover._tolerance = 60.0f;
  mover.DoB();
  // A step covers 400 * 0.125 = 50, so two steps reach 100.
  Eighths(2);
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 100));
  // The fifth step ends at 250, only 50 from the goal and inside the tolerance, so the mover snaps
  // to 300 a step early.
  Eighths(3);
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 300)) << "within 60 after the fifth step: landed";
  EXPECT_EQ(signals.entries, (Journal{"started", "B", "complete"}));
  mover.ForceA();
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
}

// Each timed-leg tweener: B's value after its leg, halfway there at half the leg.
struct LegCase {
  const char* what;
  // Adds the tweener, and any component it drives, to an object that already has a RectTransform,
  // and gives the leg to B half a second. The duration field differs from class to class.
  std::function<Tweening::ABLegTweener&(engine::GameObject&)> make;
  // Reads one number that differs between the two states, such as the blue channel or the width,
  // so one float comparison fits each case.
  std::function<float(engine::GameObject&)> read;
  float atA;
  float atB;
};

TEST_F(UiTweenersTest, TimedLegsRunFromTheOtherStateToTheirOwnInTheirDuration) {
  const LegCase cases[] = {
      {"colour",
       [](engine::GameObject& o) -> Tweening::ABLegTweener& {
         o.AddComponent<engine::ui::Image>();
         auto& t = o.AddComponent<Tweening::ABColorTweener>();
         t._aColor = {1, 0, 0, 1};
         t._bColor = {0, 0, 1, 1};
         t._durationSpeed = 0.5f;
         return t;
       },
       [](engine::GameObject& o) { return o.GetComponent<engine::ui::Image>()->GetColor().b; }, 0,
       1},
      {"size",
       [](engine::GameObject& o) -> Tweening::ABLegTweener& {
         auto& t = o.AddComponent<Tweening::ABRectTrmSizeTweener>();
         t._sizeA = {100, 100};
         t._sizeB = {300, 100};
         t._durationToB = 0.5f;
         return t;
       },
       [](engine::GameObject& o) {
         return o.GetComponent<engine::ui::RectTransform>()->SizeDelta().x;
       },
       100, 300},
      {"edge offsets",
       [](engine::GameObject& o) -> Tweening::ABLegTweener& {
         auto& t = o.AddComponent<Tweening::ABOffsetTweener>();
         t._ALeftTop = {0, 0};
         t._BLeftTop = {40, 20};
         t._tweenDuration = 0.5f;
         return t;
       },
       [](engine::GameObject& o) {
         return o.GetComponent<engine::ui::RectTransform>()->OffsetMin().x;
       },
       0, 40},
      {"sprite opacity",
       [](engine::GameObject& o) -> Tweening::ABLegTweener& {
         auto& t = o.AddComponent<Tweening::ABAlphaSpriteTweener>();
         t._sprites = {o.AddComponent<engine::render::SpriteRenderer>()};
         t._durationToB = 0.5f;
         return t;
       },
       [](engine::GameObject& o) {
         return o.GetComponent<engine::render::SpriteRenderer>()->Alpha();
       },
       0, 1},
  };
  for (const LegCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& target = world.MainScene().CreateObject(c.what);
    target.AddComponent<engine::ui::RectTransform>();
    Tweening::ABLegTweener& tweener = c.make(target);
    testing_support::SignalJournal signals(tweener);
    tweener.DoB();
    EXPECT_FLOAT_EQ(c.read(target), c.atA);
    Eighths(2);
    EXPECT_FLOAT_EQ(c.read(target), (c.atA + c.atB) / 2);
    Eighths(2);
    EXPECT_FLOAT_EQ(c.read(target), c.atB);
    EXPECT_EQ(signals.entries, (Journal{"started", "B", "complete"}));
    tweener.ForceA();
    EXPECT_FLOAT_EQ(c.read(target), c.atA);
  }
}

TEST_F(UiTweenersTest, ACountedLoopTurnsItsLegsThenStopsArrived) {
  auto& rect = object.AddComponent<engine::ui::RectTransform>();
  auto& tweener = object.AddComponent<Tweening::ABRectTrmSizeTweener>();
  testing_support::SignalJournal signals(tweener);
  tweener._sizeA = {10, 10};
  tweener._sizeB = {20, 10};
  tweener._durationToA = tweener._durationToB = 0.25f;
  tweener._loop = true;
  tweener._loopCount = 2;
  tweener.DoB();
  // A count of 2 gives three legs, B, A, B, of two steps each. The frames beyond those six leave
  // room for an unwanted extra turn to show up in the journal.
  Eighths(12);
  EXPECT_EQ(signals.entries, (Journal{"started", "B", "A", "B", "complete"}));
  EXPECT_EQ(rect.SizeDelta(), Vector2(20, 10));
  EXPECT_FALSE(tweener.IsRunning());
  EXPECT_EQ(tweener.CurrentState(), ABState::BState);
}

}  // namespace
