#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/environment/fx/move_on_bezier_curve.h"
#include "game/environment/obstacles/bomb_counter.h"
#include "tests/game/environment/obstacles/obstacles_fixture.h"

namespace {

using Envirnoment::BombCounter;

class BombCounters : public testing_support::ObstaclesFixture {
 protected:
  BombCounters()
      : root(*engine::assets::Instantiate(TestTemplate("bomb_counter"))),
        counter(*root.GetComponent<BombCounter>()),
        text(*root.GetTransform().GetChild(0).GetGameObject().GetComponent<engine::ui::Text>()),
        wick(*root.GetTransform().GetChild(1).GetGameObject().GetComponent<engine::ui::Image>()),
        flame(*root.GetTransform().GetChild(2).GetGameObject().GetComponent<MoveOnBezierCurve>()) {}

  engine::GameObject& root;
  BombCounter& counter;
  engine::ui::Text& text;
  engine::ui::Image& wick;
  MoveOnBezierCurve& flame;
};

TEST_F(BombCounters, ItCountsTheSecondsUpWithTheWickBurningDownThenHidesAndCallsBack) {
  int finished = 0;
  counter.SetOnCountFinishedCallback([&] { ++finished; });
  counter.Init();
  counter.Show();
  EXPECT_TRUE(root.ActiveSelf());
  EXPECT_TRUE(counter.IsCounting());
  EXPECT_TRUE(flame.IsMoving());
  EXPECT_EQ(text.GetText(), "2");
  EXPECT_FLOAT_EQ(wick.FillAmount(), 1.0f);
  Steps(static_cast<int>(0.5f / kStep));
  EXPECT_EQ(text.GetText(), "2") << "1.5 s rounds up";
  EXPECT_NEAR(wick.FillAmount(), 0.75f, 0.011f);
  Steps(static_cast<int>(1.0f / kStep));
  EXPECT_EQ(text.GetText(), "1");
  Steps(static_cast<int>(0.5f / kStep) + 2);
  EXPECT_FALSE(counter.IsCounting());
  EXPECT_FALSE(root.ActiveSelf());
  EXPECT_EQ(finished, 1);
}

TEST_F(BombCounters, StartingBeforeInitOrWhileCountingIsRefusedWithTheFlagsInTheWarning) {
  engine::ScopedLogCapture log;
  counter.Show();
  EXPECT_FALSE(counter.IsCounting());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "initialized: False ; Is counting: False"), 1);
  counter.Init();
  counter.Show();
  counter.Show();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "initialized: True ; Is counting: True"), 1);
}

TEST_F(BombCounters, HidingStopsTheCountAndTheFlameWithoutTheCallback) {
  int finished = 0;
  counter.SetOnCountFinishedCallback([&] { ++finished; });
  counter.Init();
  counter.Show();
  Steps(10);
  counter.Hide();
  EXPECT_FALSE(counter.IsCounting());
  EXPECT_FALSE(flame.IsMoving());
  EXPECT_FALSE(root.ActiveSelf());
  Steps(static_cast<int>(3.0f / kStep));
  EXPECT_EQ(finished, 0);
}

}  // namespace
