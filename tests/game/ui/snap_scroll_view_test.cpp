#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/touch_script.h"
#include "engine/ui/button.h"
#include "game/ui/widgets/snap_scroll_view.h"
#include "tests/game/ui/widgets_fixture.h"

namespace {

using engine::Vector2;

// Five items 100 wide, 150 apart, the first on the centre of the view (the screen's middle,
// x = 540), the row at its rest.
class SnapScrollViewTest : public testing_support::WidgetsFixture {
 protected:
  SnapScrollViewTest() {
    engine::GameObject& object = Object("View", nullptr, false, {0, 0}, {1000, 300});
    object.AddComponent<engine::ui::Image>();
    view = &object.AddComponent<UI::SnapScrollView>();
    view->_center =
        Object("Center", &object, true, {0, 0}, {10, 10}).GetComponent<engine::ui::RectTransform>();
    row = Object("Row", &object, true, {0, 0}, {10, 100}).GetComponent<engine::ui::RectTransform>();
    view->_itemsParent = row;
    view->_normalSize = {100, 100};
    view->_highlightSize = {140, 140};
    view->_maxDistance = 50.0f;
    for (int i = 0; i < 5; ++i) {
      engine::GameObject& item =
          Object("Item", &row->GetGameObject(), true, {150.0f * static_cast<float>(i), 0});
      items.push_back(&item.AddComponent<UI::SnapScrollItem>());
    }
    left = &Object("Left", &object).AddComponent<engine::ui::Button>();
    right = &Object("Right", &object).AddComponent<engine::ui::Button>();
    view->_leftBtn = left;
    view->_rightBtn = right;
    object.SetActive(true);
    listening.push_back(view->ItemHighlighted.Subscribe([this](UI::SnapScrollItem* item) {
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item) highlighted.push_back(static_cast<int>(i));
      }
    }));
    listening.push_back(view->DragEnded.Subscribe([this] { ++dragsEnded; }));
  }
  // Drags across the view by `dx` pixels over a few frames and lets go.
  void Drag(float dx) {
    engine::input::TouchScript drag;
    drag.Press(0, {540, 960}, 0).MoveTo({540 + dx, 960}, 4).Release();
    engine::input::InputSystem::For(world).Feed(drag);
    Frames(6);
  }
  float RowX() const { return row->AnchoredPosition().x; }
  int Current() const {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i] == view->CurrentItem()) return static_cast<int>(i);
    }
    return -1;
  }
  Vector2 Size(int item) const {
    return items[static_cast<std::size_t>(item)]->Rect()->SizeDelta();
  }

  UI::SnapScrollView* view = nullptr;
  engine::ui::RectTransform* row = nullptr;
  engine::ui::Button* left = nullptr;
  engine::ui::Button* right = nullptr;
  std::vector<UI::SnapScrollItem*> items;
  std::vector<int> highlighted;
  int dragsEnded = 0;
  std::vector<engine::Subscription> listening;
};

TEST_F(SnapScrollViewTest, WithoutACurrentItemNeitherDraggingNorSnappingMovesTheRow) {
  row->SetAnchoredPosition({60, 0});
  Frames(10);
  Drag(-200);
  EXPECT_EQ(RowX(), 60.0f);
  EXPECT_EQ(dragsEnded, 0);
  EXPECT_EQ(Current(), -1);

  view->SelectItem(*items[0]);
  EXPECT_EQ(highlighted, (std::vector<int>{0}));
  Frames(90);
  EXPECT_NEAR(RowX(), 0.0f, 0.5f) << "snapped onto the selected item";
  EXPECT_EQ(Size(0), Vector2(140, 140));
  EXPECT_NEAR(Size(2).x, 100.0f + 40.0f * 50.0f / 300.0f, 0.1f) << "far from the centre";
}

TEST_F(SnapScrollViewTest, ADragCarriesTheRowAndTheNearestItemSnapsBackOntoTheCentre) {
  view->SelectItem(*items[0]);
  Drag(-320);
  EXPECT_EQ(dragsEnded, 1);
  EXPECT_EQ(highlighted, (std::vector<int>{0, 1, 2}));
  Frames(90);
  EXPECT_NEAR(RowX(), -300.0f, 0.5f);
  EXPECT_EQ(Current(), 2);

  view->SetRightLimitItem(*items[3]);
  Drag(-400);
  EXPECT_EQ(RowX(), -450.0f) << "the limit item stops on the centre";
  EXPECT_EQ(Current(), 3);
  view->ClearLimits();
}

TEST_F(SnapScrollViewTest, TheButtonsStepOneItemAndStopAtTheEnds) {
  view->SelectItem(*items[0]);
  EXPECT_FALSE(left->GetGameObject().ActiveSelf());
  EXPECT_TRUE(right->GetGameObject().ActiveSelf());
  right->OnPointerClick({});
  EXPECT_FALSE(view->IsSnapping());
  Frames(60);
  EXPECT_EQ(Current(), 1);
  EXPECT_TRUE(view->IsSnapping());
  EXPECT_TRUE(left->GetGameObject().ActiveSelf());

  int called = 0;
  view->ScrollToItem(*items[4], 0.2f, 0.3f, [&] { ++called; });
  Frames(10);
  EXPECT_EQ(Current(), 1) << "waits out its delay";
  Frames(40);
  EXPECT_EQ(Current(), 4);
  EXPECT_EQ(called, 1);
  Frames(60);
  right->OnPointerClick({});
  Frames(30);
  EXPECT_NEAR(RowX(), -600.0f, 0.5f) << "no step past the last item";
  left->OnPointerClick({});
  Frames(60);
  EXPECT_EQ(Current(), 3);
}

}  // namespace
