#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/callback_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using engine::input::TouchScript;
using Journal = std::vector<std::string>;

// Answers the methods "Open" and "Close" by noting them.
class Door : public engine::Component, public engine::ui::CallbackReceiver {
 public:
  explicit Door(Journal& journal) : journal_(&journal) {}
  std::span<const std::string_view> CallbackMethods() const override {
    static constexpr std::string_view kMethods[] = {"Open", "Close"};
    return kMethods;
  }
  void OnCallback(std::string_view method) override { journal_->push_back(std::string(method)); }

 private:
  Journal* journal_;
};

class WidgetsTest : public testing_support::UiFixture {
 protected:
  // Two frames are enough, one for the press and one for the release that clicks.
  void Tap(Vector2 at) {
    TouchScript tap;
    tap.Press(0, at, 0).Release();
    Input().Feed(tap);
    Frames(2);
  }
};

TEST_F(WidgetsTest, AButtonRunsItsCallsWhileItAndItsGroupsAreInteractable) {
  engine::GameObject& panel = Widget("Panel", {0, 0}, {500, 500});
  auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
  engine::GameObject& object = Widget("Button", {0, 0}, {100, 100}, &panel);
  auto& button = object.AddComponent<engine::ui::Button>();
  engine::GameObject& doorObject = world.MainScene().CreateObject("Door");
  doorObject.AddComponent<Door>(journal);
  // The click list takes calls by name as well as listeners, and one tap must run both.
  button.OnClick().AddCall(doorObject, "Open");
  int heard = 0;
  const auto listening = button.OnClick().AddListener([&] { ++heard; });
  Tap({50, 50});
  EXPECT_EQ(journal, (Journal{"Open"}));
  EXPECT_EQ(heard, 1);
  button.SetInteractable(false);
  Tap({50, 50});
  button.SetInteractable(true);
  group.SetInteractable(false);
  Tap({50, 50});
  // Neither tap above counted: the first found the button itself switched off, the second its
  // parent's group. Each is switched back on before the next check, so the two causes are tested
  // apart.
  EXPECT_EQ(heard, 1);
  group.SetInteractable(true);
  Tap({50, 50});
  EXPECT_EQ(heard, 2);
}

TEST_F(WidgetsTest, ACallNobodyAnswersIsReportedAndTheOthersStillRun) {
  engine::GameObject& doorObject = world.MainScene().CreateObject("Door");
  doorObject.AddComponent<Door>(journal);
  engine::GameObject& gone = world.MainScene().CreateObject("Gone");
  engine::ui::CallbackList calls;
  calls.AddCall(doorObject, "Paint");
  calls.AddCall(gone, "Open");
  calls.AddCall(doorObject, "Close");
  engine::Destroy(gone);
  // Steps a frame so that the target is really gone when the list is invoked.
  Frames();
  // Started after the setup, so the total of one entry below covers Invoke alone and shows that
  // the destroyed target logs nothing.
  engine::ScopedLogCapture log;
  calls.Invoke();
  EXPECT_EQ(journal, (Journal{"Close"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No component on \"Door\" answers \"Paint\""), 1);
  EXPECT_EQ(log.Entries().size(), 1u) << "a target that is gone is skipped quietly";
}

TEST_F(WidgetsTest, AToggleFlipsOnClickAndTellsOnlyChanges) {
  engine::GameObject& object = Widget("Sound", {0, 0}, {100, 100});
  auto& toggle = object.AddComponent<engine::ui::Toggle>();
  std::vector<bool> values;
  const auto listening = toggle.ValueChanged.Subscribe([&](bool on) { values.push_back(on); });
  Tap({50, 50});
  // The toggle starts on, so the tap has already turned it off and this call changes nothing and
  // tells nobody. Turning it on is reported, and the last change is silent by request.
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
  EXPECT_FALSE(toggle.IsOn());
}

TEST_F(WidgetsTest, AScrollViewMovesItsContentWithinItsEdgesAndTakesDragsFromButtons) {
  engine::GameObject& view = Widget("View", {0, 0}, {200, 300});
  auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
  // The content spans -600 to 300 on screen, its top level with the view's. It can move up by 900
  // - 300 = 600 before its bottom meets the view's bottom.
  engine::ui::RectTransform& content = Box("Content", {0, -600}, {200, 900}, &view);
  scroll.SetContent(&content);
  engine::GameObject& item = Widget("Item", {0, 800}, {200, 100}, &content.GetGameObject());
  int clicks = 0;
  const auto listening =
      item.AddComponent<engine::ui::Button>().OnClick().AddListener([&] { ++clicks; });
  EXPECT_EQ(scroll.NormalizedPosition(), Vector2(0, 1)) << "the content's top at the view's top";
  TouchScript drag;  // starts on the button, drags the list up by 100, then by 900 more
  drag.Press(0, {100, 250}, 0).MoveTo({100, 350}, 2).MoveTo({100, 1250}, 1).Release();
  Input().Feed(drag);
  // One frame for the press and two for the first move, which brings the content from -600 to
  // -500. The finger is still down, so the view is still dragging.
  Frames(3);
  EXPECT_EQ(content.ScreenRect().min.y, -500.0f);
  EXPECT_TRUE(scroll.IsDragging());
  Frames(2);
  // The whole drag asks for 1000 pixels, but the content stops after 600.
  EXPECT_EQ(content.ScreenRect().min.y, 0.0f) << "stops with its bottom at the view's bottom";
  EXPECT_EQ(scroll.NormalizedPosition(), Vector2(0, 0));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(scroll.IsDragging());
  // Half of the 600 pixels of travel puts the content at -300. The item, 800 above the content's
  // bottom, then covers 500 to 600, far from the tap at y = 50.
  scroll.SetNormalizedPosition({0, 0.5f});
  EXPECT_EQ(content.ScreenRect().min.y, -300.0f);
  Tap({100, 50});  // a plain tap on a button still clicks
  EXPECT_EQ(clicks, 0) << "the item is scrolled out of the tap's way";
  // Back at the top the item covers 200 to 300 again, so the tap at 250 hits it.
  scroll.SetNormalizedPosition({0, 1});
  Tap({100, 250});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
