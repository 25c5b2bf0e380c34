#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::input::TouchScript;
using Journal = std::vector<std::string>;

class EventSystemTest : public testing_support::UiFixture {
 protected:
  engine::ui::EventSystem& Events() { return *engine::ui::EventSystem::Current(); }
  // The frame count has to cover the script to its release: one frame for the press, the frames of
  // the moves, and one for the release. With too few, the up and click would be absent from the
  // journal.
  void Play(const TouchScript& script, int frames) {
    Input().Feed(script);
    Frames(frames);
  }
};

TEST_F(EventSystemTest, TheFrontmostTargetTakesTheTouchAndHidesWhatIsBehind) {
  engine::GameObject& back = Widget("Back", {0, 0}, {500, 500});
  engine::GameObject& front = Widget("Front", {100, 100}, {100, 100});
  Probe(back);
  Probe(front);
  // Both rectangles contain (150, 150), and the later sibling wins. Front ends at 200 and Back at
  // 500, so (300, 300) reaches only Back and (600, 600) reaches nothing.
  EXPECT_EQ(Events().Raycast({150, 150}), &front);
  EXPECT_EQ(Events().Raycast({300, 300}), &back);
  EXPECT_EQ(Events().Raycast({600, 600}), nullptr);
  // A label is no target: the touch goes through it to the widget below.
  engine::GameObject& label = world.MainScene().CreateObject("Label", &front.GetTransform());
  label.AddComponent<engine::ui::RectTransform>();
  label.AddComponent<engine::ui::Text>();
  EXPECT_EQ(Events().Raycast({150, 150}), &front);
  // A canvas of a higher order is in front of the first.
  engine::GameObject& overlayRoot = world.MainScene().CreateObject("Overlay");
  overlayRoot.AddComponent<engine::ui::RectTransform>();
  overlayRoot.AddComponent<engine::ui::Canvas>().SetSortingOrder(5);
  engine::GameObject& popup = Widget("Popup", {0, 0}, {200, 200}, &overlayRoot);
  EXPECT_EQ(Events().Raycast({150, 150}), &popup);
  // Raising the first canvas from its default order to 10 puts it above the overlay's 5, so Front
  // wins over Popup although both cover the point.
  canvas->SetSortingOrder(10);
  EXPECT_EQ(Events().Raycast({150, 150}), &front);

  TouchScript tap;
  tap.Press(0, {150, 150}, 0).Release();
  Play(tap, 2);
  EXPECT_EQ(journal, (Journal{"Front.down", "Front.up", "Front.click"}));

  // Of two canvases of one order, the one enabled later is in front.
  engine::GameObject& laterRoot = world.MainScene().CreateObject("Later");
  laterRoot.AddComponent<engine::ui::RectTransform>();
  laterRoot.AddComponent<engine::ui::Canvas>().SetSortingOrder(10);
  engine::GameObject& later = Widget("LaterWidget", {0, 0}, {200, 200}, &laterRoot);
  EXPECT_EQ(Events().Raycast({150, 150}), &later);
  // Going inactive and active again enables the canvas anew. That moves it behind no other canvas
  // of order 10, so the tie now goes to Front instead of LaterWidget.
  canvas->GetGameObject().SetActive(false);
  canvas->GetGameObject().SetActive(true);
  EXPECT_EQ(Events().Raycast({150, 150}), &front) << "enabled again, it is the latest";
}

TEST_F(EventSystemTest, UpAndClickGoToThePressedObjectAndClickOnlyOverIt) {
  engine::GameObject& a = Widget("A", {0, 0}, {100, 100});
  engine::GameObject& b = Widget("B", {200, 0}, {100, 100});
  Probe(a);
  Probe(b);
  TouchScript slideOff;
  // The touch leaves A, which ends at x = 100, and is released inside B, which spans 200 to 300.
  // The up still belongs to the object that took the press.
  slideOff.Press(0, {50, 50}, 0).MoveTo({250, 50}, 1).Release();
  Play(slideOff, 3);
  EXPECT_EQ(journal, (Journal{"A.down", "A.up"})) << "released over B: no click, B hears nothing";
  journal.clear();
  TouchScript slideBack;
  // The finger travels 45 pixels and back without leaving A. Nothing here handles drags, so the
  // trip does not cost the click.
  slideBack.Press(0, {50, 50}, 0).MoveTo({95, 50}, 1).MoveTo({50, 50}, 1).Release();
  Play(slideBack, 4);
  EXPECT_EQ(journal, (Journal{"A.down", "A.up", "A.click"}));
}

TEST_F(EventSystemTest, HandlersAreFoundOnAncestorsAndOnlyOnEnabledComponents) {
  engine::GameObject& panel = Widget("Panel", {0, 0}, {400, 400});
  engine::GameObject& icon = Widget("Icon", {10, 10}, {50, 50}, &panel);
  testing_support::PointerProbe& probe = Probe(panel);
  TouchScript tap;
  // The point hits Icon, which has no handler of its own, so the events climb to the probe on
  // Panel. The raycast itself still names Icon.
  tap.Press(0, {20, 20}, 0).Release();
  Play(tap, 2);
  EXPECT_EQ(journal, (Journal{"Panel.down", "Panel.up", "Panel.click"}));
  EXPECT_EQ(Events().Raycast({20, 20}), &icon);
  journal.clear();
  // A disabled component is passed over in the search for handlers. The object still catches the
  // ray, but with no other handler above it the tap is heard by nobody.
  probe.SetEnabled(false);
  Play(tap, 2);
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventSystemTest, CanvasGroupsAndMasksDecideWhatCatchesTouches) {
  engine::GameObject& back = Widget("Back", {0, 0}, {1000, 1000});
  engine::GameObject& panel = Widget("Panel", {0, 0}, {300, 300});
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  // Child is 600 wide in a panel of 300, so x = 450 lies on the child but outside its parent. The
  // same point shows later what the mask cuts off.
  engine::GameObject& child = Widget("Child", {0, 0}, {600, 100}, &panel);
  EXPECT_EQ(Events().Raycast({450, 50}), &child) << "children may reach past their parent";
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(Events().Raycast({50, 50}), &back);
  // The new group blocks raycasts by default, yet that is not enough: a group further up that lets
  // touches through still decides, until the inner one ignores its parents.
  auto& inner = child.AddComponent<engine::ui::CanvasGroup>();
  EXPECT_EQ(Events().Raycast({50, 50}), &back) << "a parent group that lets touches through";
  inner.SetIgnoreParentGroups(true);
  EXPECT_EQ(Events().Raycast({50, 50}), &child) << "unless the child ignores its parents";
  group.SetBlocksRaycasts(true);
  // The mask clips hits as well as pictures: x = 50 is inside the panel's 300 pixels and x = 450
  // is not. The child's group ignores parent groups, but that does not free it from the mask.
  panel.AddComponent<engine::ui::RectMask>();
  EXPECT_EQ(Events().Raycast({50, 50}), &child);
  EXPECT_EQ(Events().Raycast({450, 50}), &back) << "clipped by the panel's mask";
  panel.SetActive(false);
  EXPECT_EQ(Events().Raycast({50, 50}), &back);
}

TEST_F(EventSystemTest, TheHitTestSeesReplacedObjectsTakenComponentsAndMovedRectangles) {
  engine::GameObject& first = Widget("First", {0, 0}, {100, 100});
  EXPECT_EQ(Events().Raycast({50, 50}), &first);
  engine::Destroy(first);
  Frames();
  engine::GameObject& second = Widget("Second", {0, 0}, {100, 100});  // its place in the walk
  EXPECT_EQ(Events().Raycast({50, 50}), &second);
  engine::Destroy(*second.GetComponent<engine::ui::Image>());
  Frames();
  EXPECT_EQ(Events().Raycast({50, 50}), nullptr);
  second.AddComponent<engine::ui::Image>();
  second.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({200, 0});
  EXPECT_EQ(Events().Raycast({50, 50}), nullptr);
  EXPECT_EQ(Events().Raycast({250, 50}), &second);
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesTheTouchFromThePress) {
  engine::GameObject& list = Widget("List", {0, 0}, {500, 500});
  engine::GameObject& item = Widget("Item", {0, 0}, {100, 100}, &list);
  Probe(list);
  Dragger(item);
  // Set here so that the distances below have a known limit: 9 pixels stay a click, and exactly 10
  // already begin a drag.
  Events().SetDragThreshold(10.0f);
  TouchScript nudge;  // within the threshold: still a click
  nudge.Press(0, {50, 50}, 0).MoveTo({59, 50}, 1).Release();
  Play(nudge, 3);
  EXPECT_EQ(journal, (Journal{"Item.down", "Item.up", "Item.click"}));
  journal.clear();
  TouchScript drag;
  // The move to 60 gives both the begin and the first drag, and the move to 80 gives the second.
  // On release the up comes before the end. List has a probe but hears nothing, because Item
  // handles the events first.
  drag.Press(0, {50, 50}, 0).MoveTo({60, 50}, 1).MoveTo({80, 50}, 1).Release();
  Play(drag, 4);
  EXPECT_EQ(journal,
            (Journal{"Item.down", "Item.begin", "Item.drag", "Item.drag", "Item.up", "Item.end"}))
      << "the item drags itself, so it keeps its press; a drag never clicks";
}

TEST_F(EventSystemTest, ADragHandlerAboveThePressedObjectReleasesThePress) {
  engine::GameObject& list = Widget("List", {0, 0}, {500, 500});
  engine::GameObject& item = Widget("Item", {0, 0}, {100, 100}, &list);
  Probe(item);
  Dragger(list);
  TouchScript drag;
  // Item is the nearest press handler and List the nearest drag handler. When the drag begins,
  // Item gets its up at once and without a click, and the release later brings List only an end,
  // not a second up.
  drag.Press(0, {50, 50}, 0).MoveTo({50, 100}, 2).Release();
  Play(drag, 4);
  EXPECT_EQ(journal,
            (Journal{"Item.down", "List.begin", "Item.up", "List.drag", "List.drag", "List.end"}));
}

TEST_F(EventSystemTest, ACancelledTouchReleasesWithoutAClickAndEachFingerIsItsOwn) {
  engine::GameObject& a = Widget("A", {0, 0}, {100, 100});
  engine::GameObject& b = Widget("B", {200, 0}, {100, 100});
  Probe(a);
  Probe(b);
  TouchScript two;
  // Finger 0 is still held on A while finger 1 presses and releases on B, so B's whole tap lands
  // between A.down and A.up. The cancel gives A its up but no click, and the pointer's data is
  // gone afterwards.
  two.Press(0, {50, 50}, 0).Hold(2).Cancel();
  two.Press(1, {250, 50}, 1).Release();
  Play(two, 5);
  EXPECT_EQ(journal, (Journal{"A.down", "B.down", "B.up", "B.click", "A.up"}));
  EXPECT_EQ(Events().Pointer(0), nullptr);
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheTouchGoesOn) {
  engine::GameObject& a = Widget("A", {0, 0}, {100, 100});
  struct Thrower : engine::Component, engine::ui::PointerDownHandler {
    void OnPointerDown(const engine::ui::PointerEventData&) override {
      throw std::runtime_error("boom");
    }
  };
  // Thrower and the probe sit on one object and both handle the press. The probe must still note
  // its down, and the same touch must go on to up and click, with the exception logged once under
  // the handler's name.
  a.AddComponent<Thrower>();
  Probe(a);
  engine::ScopedLogCapture log;
  TouchScript tap;
  tap.Press(0, {50, 50}, 0).Release();
  Play(tap, 2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "OnPointerDown"), 1);
  EXPECT_EQ(journal, (Journal{"A.down", "A.up", "A.click"}));
}

TEST_F(EventSystemTest, AnInputResetKeepsEveryPartOfItsTouchesFromTheWidgets) {
  Probe(Widget("Button", {0, 0}, {200, 200}));
  TouchScript script;  // one finger pressed before the resets, one put down during them
  script.Press(0, {50, 50}, 0).Hold(6).Release();
  script.Press(1, {60, 60}, 2).MoveTo({90, 90}, 3).Hold(3).Release();
  Input().Feed(script);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"Button.down"}));
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    Input().ResetInputAxes();
    EXPECT_EQ(Input().TouchCount(), 0) << "gone for the rest of the frame";
  }
  EXPECT_EQ(journal, (Journal{"Button.down", "Button.up"})) << "the held press is let go";
  Frames(12);
  EXPECT_EQ(Input().TouchCount(), 0);
  EXPECT_EQ(journal, (Journal{"Button.down", "Button.up"}))
      << "neither finger reaches the button, not even when they lift after the resets";

  TouchScript tap;
  tap.Press(0, {50, 50}, 0).Release();
  Play(tap, 2);
  EXPECT_EQ(journal,
            (Journal{"Button.down", "Button.up", "Button.down", "Button.up", "Button.click"}));
  Input().ResetInputAxes();
  Play(tap, 1);
  EXPECT_EQ(journal.size(), 5u) << "a press folded right after a reset is ignored too";
  Frames(2);
  EXPECT_EQ(journal.size(), 5u);
}

}  // namespace
