/*
 * Checks how anchors, pivot, size, offsets and scale turn into screen rectangles, and how
 * positions convert back. The fixture's screen is 1000 x 2000 with y pointing up, and a Rect is
 * written as its lower-left and upper-right corners. Nearly all expected values follow from the
 * parent's rectangle, so a change to a Box call shifts the numbers below it.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using engine::ui::Rect;
using engine::ui::RectTransform;

class LayoutTest : public testing_support::UiFixture {};

TEST_F(LayoutTest, AnchorsPivotAndSizePlaceARectangleInItsParent) {
  RectTransform& panel = Box("Panel", {100, 200}, {400, 600});
  // Stretched across the panel with 10-pixel margins.
  engine::GameObject& inner = world.MainScene().CreateObject("Inner", &panel.GetTransform());
  auto& stretched = inner.AddComponent<RectTransform>();
  stretched.SetAnchorMin({0, 0});
  stretched.SetAnchorMax({1, 1});
  // With stretched anchors the size is the parent's plus the delta: 400 - 20 = 380 by 600 - 20 =
  // 580. The default centre pivot splits the difference into 10 on each side.
  stretched.SetSizeDelta({-20, -20});
  EXPECT_EQ(stretched.ScreenRect(), (Rect{{110, 210}, {490, 790}}));
  EXPECT_EQ(stretched.Size(), Vector2(380, 580));
  EXPECT_EQ(stretched.OffsetMin(), Vector2(10, 10));
  EXPECT_EQ(stretched.OffsetMax(), Vector2(-10, -10));
  // Centred on the panel's top edge, pivot at its own top.
  engine::GameObject& badge = world.MainScene().CreateObject("Badge", &panel.GetTransform());
  auto& top = badge.AddComponent<RectTransform>();
  top.SetAnchorMin({0.5f, 1});
  top.SetAnchorMax({0.5f, 1});
  top.SetPivot({0.5f, 1});
  top.SetSizeDelta({50, 30});
  // The anchor point is the middle of the panel's top edge, (300, 800). Five down puts the pivot
  // at (300, 795), and the 50 x 30 box hangs from there: x 275 to 325, y 765 to 795.
  top.SetAnchoredPosition({0, -5});
  EXPECT_EQ(top.ScreenRect(), (Rect{{275, 765}, {325, 795}}));
  EXPECT_EQ(top.Position(), Vector2(300, 795));
  // Offsets move edges and keep the opposite ones.
  stretched.SetOffsetMax({-50, 0});
  EXPECT_EQ(stretched.ScreenRect(), (Rect{{110, 210}, {450, 800}}));
}

TEST_F(LayoutTest, TheRootCanvasCoversTheScreenAndScalesItsContent) {
  auto& canvasRect = *canvasObject.GetComponent<RectTransform>();
  canvasRect.SetSizeDelta({5, 5});  // driven: what it says does not count
  EXPECT_EQ(canvasRect.ScreenRect(), (Rect{{0, 0}, {1000, 2000}}));
  // 1000 / 500 and 2000 / 1000 are both 2, so the match setting makes no difference here. Layout
  // below the canvas then works in 500 x 1000 units, each two pixels wide.
  canvas->SetReferenceResolution(Vector2{500, 1000});
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
  EXPECT_EQ(canvasRect.Size(), Vector2(500, 1000));
  RectTransform& button = Box("Button", {10, 20}, {100, 50});
  EXPECT_EQ(button.ScreenRect(), (Rect{{20, 40}, {220, 140}}));
  // Local points are measured from the pivot in unscaled units: (120 - 20) / 2 = 50 and (90 - 40)
  // / 2 = 25.
  EXPECT_EQ(button.ScreenToLocal({120, 90}), Vector2(50, 25));
  EXPECT_EQ(button.LocalToScreen({50, 25}), Vector2(120, 90));
  // Width and height blended in log space: a screen twice as wide and as high as the reference.
  canvas->SetReferenceResolution(Vector2{1000, 500});
  // The width ratio is 1000 / 1000 = 1 and the height ratio 2000 / 500 = 4. Halfway in log space
  // is 2, where a plain average would give 2.5. A match of 0 uses the width alone.
  canvas->SetMatchWidthOrHeight(0.5f);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
  canvas->SetMatchWidthOrHeight(0.0f);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
}

TEST_F(LayoutTest, AnObjectsScaleScalesItsRectangleAboutItsPivot) {
  RectTransform& card = Box("Card", {100, 100}, {200, 100});
  card.SetPivot({0.5f, 0.5f});
  // Moving the pivot to the centre would shift the card, so the position moves by half its size as
  // well. About (200, 150) the half-extents 100 and 50 become 200 and 25.
  card.SetAnchoredPosition({200, 150});
  card.GetTransform().SetLocalScale({2, 0.5f, 1});
  EXPECT_EQ(card.ScreenRect(), (Rect{{0, 125}, {400, 175}}));
  RectTransform& child = Box("Child", {0, 0}, {10, 10}, &card.GetGameObject());
  EXPECT_EQ(child.ScreenRect(), (Rect{{0, 125}, {20, 130}}));
}

TEST_F(LayoutTest, SettingAPositionMovesTheAnchoredPosition) {
  RectTransform& panel = Box("Panel", {100, 100}, {300, 300});
  RectTransform& handle = Box("Handle", {0, 0}, {20, 20}, &panel.GetGameObject());
  // The handle's anchors are at the panel's corner (100, 100), so the screen position (250, 160)
  // becomes (150, 60).
  handle.SetPosition({250, 160});
  EXPECT_EQ(handle.AnchoredPosition(), Vector2(150, 60));
  handle.SetLocalPosition({-10, 5});  // relative to the panel's pivot, its lower-left corner
  EXPECT_EQ(handle.Position(), Vector2(90, 105));
}

}  // namespace
