#include <gtest/gtest.h>

#include "engine/assets/asset_database.h"
#include "engine/core/game_object.h"
#include "engine/render/content_types.h"
#include "engine/ui/content_types.h"
#include "engine/ui/rect_transform.h"
#include "game/core/pooling/content_types.h"
#include "game/core/pooling/generic_pooler.h"
#include "game/core/tweening/content_types.h"
#include "game/core/tweening/progress_bar_multi_segment_ui.h"
#include "game/core/tweening/progress_bar_ui.h"
#include "tests/game/core/update_fixture.h"

namespace {

class ProgressBarsTest : public testing_support::UpdateFixture {
 protected:
  // The members below are built before this body runs, so fill and bar already exist when they are
  // wired together here.
  ProgressBarsTest() {
    engine::render::RegisterContentTypes();
    engine::ui::RegisterContentTypes();
    Pooling::RegisterContentTypes();
    Tweening::RegisterContentTypes();
    world.MainScene().CreateObject("Pooling").AddComponent<Pooling::GenericPooler>();
    bar._fillSpeed = 2.0f;
    bar._progressBar = fill;
  }
  void Eighths(int n) { Frames(n, 0.125f); }

  engine::assets::AssetDatabase assets{TWEENING_CONTENT_DIR, "data/"};
  engine::GameObject& object = world.MainScene().CreateObject("Bar");
  engine::ui::RectTransform& rect = object.AddComponent<engine::ui::RectTransform>();
  engine::ui::Image& fill = object.AddComponent<engine::ui::Image>();
  Tweening::ProgressBarUI& bar = object.AddComponent<Tweening::ProgressBarUI>();
};

TEST_F(ProgressBarsTest, ABarFillsAtItsSpeedThenCallsBack) {
  fill.SetFillAmount(0.0f);
  int calls = 0;
  bar.ProgressChanged(0.5f, [&] {
    ++calls;
    bar.ProgressChanged(0.75f, [&] { ++calls; });  // the next stage, chained
  });
  // At speed 2 a step adds 2 * 0.125 = 0.25, so 0 goes to 0.25 and then 0.5, where the callback
  // starts the next change from inside itself.
  Eighths(1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
  Eighths(1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
  EXPECT_EQ(calls, 1);
  Eighths(2);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.75f);
  EXPECT_EQ(calls, 2);
}

TEST_F(ProgressBarsTest, AnInstantChangeSetsTheFillAndDropsTheWaitingCallback) {
  int calls = 0;
  bar.ProgressChanged(1.0f, [&] { ++calls; });
  bar.ProgressChanged(0.5f, true);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
  // Four steps cover 1.0, enough for the replaced change to reach its target and call back if it
  // were still running.
  Eighths(4);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.5f);
  EXPECT_EQ(calls, 0);
  bar.ProgressChanged(3.0f, false);
  Eighths(8);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.0f) << "targets stay within 0 to 1";
}

TEST_F(ProgressBarsTest, ASegmentedBarTakesAndReturnsPooledSegments) {
  engine::assets::LoadReport report;
  auto& segmented = object.AddComponent<Tweening::ProgressBarMultiSegmentUI>();
  segmented._segmentTemplate =
      assets.Load<engine::assets::Template>("templates/segment.json", report);
  ASSERT_FALSE(report.HasErrors()) << report.ToString();
  engine::GameObject& content = world.MainScene().CreateObject("Content", &object.GetTransform());
  segmented._content = content.GetTransform();
  segmented.SetSegmentCount(5);
  // Filling all five first means the zeros read further down show a reset, not images that were
  // never filled.
  segmented.FillFirst(5, true, true);
  EXPECT_EQ(content.GetTransform().ChildCount(), 5u);
  segmented.SetSegmentCount(3);
  EXPECT_EQ(segmented.SegmentCount(), 3);
  // Counts active children, not all children, so a returned segment may stay under the content as
  // long as it is switched off.
  int shown = 0;
  for (const engine::Transform* child : content.GetTransform().Children())
    shown += child->GetGameObject().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shown, 3) << "two went back to the pool";
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(
        segmented.Segment(i)->GetGameObject().GetComponent<engine::ui::Image>()->FillAmount(),
        0.0f);
  }
  segmented.FillFirst(2, true, true);
  const auto fillOf = [&](int i) {
    return segmented.Segment(i)->GetGameObject().GetComponent<engine::ui::Image>()->FillAmount();
  };
  EXPECT_FLOAT_EQ(fillOf(0), 1.0f);
  EXPECT_FLOAT_EQ(fillOf(1), 1.0f);
  EXPECT_FLOAT_EQ(fillOf(2), 0.0f);
  // Growing from 3 to 4 also empties the segments already shown: segment 0 was full just before.
  segmented.SetSegmentCount(4);
  EXPECT_EQ(segmented.SegmentCount(), 4);
  EXPECT_EQ(fillOf(0), 0.0f) << "every segment starts empty";
}

}  // namespace

namespace {

// A tween type a tweener cannot play is a load error at its field, not a throw in the middle of
// play; the tweener keeps its default and plays.
TEST(TweenerContent, ATypeATweenerCannotPlayIsReportedWhenItLoads) {
  Tweening::RegisterContentTypes();
  engine::ui::RegisterContentTypes();
  engine::assets::AssetDatabase assets{TWEENING_CONTENT_DIR, "data/"};
  engine::assets::LoadReport report;
  assets.Load<engine::assets::Template>("templates/unplayable_tweens.json", report);
  const std::string text = report.ToString();
  EXPECT_NE(text.find("ABCanvasFader: field \"_tweenType\": the tween type InOutBack is not "
                      "built for single numbers"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("ABCurveRotatorZ: field \"_tweenType\": the tween type CustomCurve"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("ABScaler"), std::string::npos) << "a scaler plays its own curve";
}

}  // namespace
