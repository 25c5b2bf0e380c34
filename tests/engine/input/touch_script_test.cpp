/*
 * Covers touch scripts as data, without playing them: the text form, the builder, positions
 * between points, and parse errors. Text and builder should lead to equal strokes, where a stroke
 * is one finger from its press to its release or cancel. A parse gives either a script or a
 * message with the line and the reason.
 */
#include "engine/input/touch_script.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::input::TouchScript;

TEST(TouchScriptTest, TextAndBuilderDescribeTheSameStrokes) {
  // The strokes overlap in the text: finger 1 is pressed before finger 0 is released, so later
  // lines find their stroke by finger number.
  const auto parsed = TouchScript::Parse(
      "# a drag, then a tap with another finger\n"
      "press 0 at 540 300 frame 10\n"
      "move 0 to 800 300 over 6   # to the right\n"
      "hold 0 for 3\n"
      "\n"
      "press 1 at 10.5 20 frame 2\n"
      "release 0\n"
      "cancel 1\n");
  ASSERT_TRUE(parsed.script) << parsed.error;
  TouchScript built;
  built.Press(0, {540, 300}, 10).MoveTo({800, 300}, 6).Hold(3).Release();
  built.Press(1, {10.5f, 20}, 2).Cancel();
  // Stops the test on a wrong count, because the loop below indexes both lists.
  ASSERT_EQ(parsed.script->Strokes().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& a = parsed.script->Strokes()[i];
    const auto& b = built.Strokes()[i];
    EXPECT_EQ(a.finger, b.finger);
    EXPECT_EQ(a.startFrame, b.startFrame);
    EXPECT_EQ(a.start, b.start);
    EXPECT_EQ(a.end, b.end);
    // The first stroke moves for 6 frames and holds for 3, so 9 in total.
    EXPECT_EQ(a.StepFrames(), b.StepFrames());
  }
}

TEST(TouchScriptTest, StepsInterpolateFrameByFrame) {
  TouchScript script;
  script.Press(0, {0, 0}, 0).MoveTo({60, 0}, 3).Hold(2).MoveTo({60, 30}, 1);
  const auto& stroke = script.Strokes().front();
  EXPECT_EQ(stroke.StepFrames(), 6);
  // Seven positions for six step frames, as frame 0 is the press itself. The first move advances
  // 60 / 3 = 20 per frame, frames 4 and 5 hold, and the last move arrives within one frame.
  const Vector2 expected[] = {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {60, 0}, {60, 0}, {60, 30}};
  for (int frame = 0; frame <= 6; ++frame)
    EXPECT_EQ(stroke.PositionAt(frame), expected[frame]) << "frame " << frame;
  EXPECT_EQ(stroke.PositionAt(40), Vector2(60, 30)) << "stays at its last point";
}

TEST(TouchScriptTest, BadLinesSayWhichLineAndWhy) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"tap 0", "line 1: unknown command \"tap\" (press, move, hold, release or cancel)"},
      {"press x at 1 2 frame 0", "line 1: expected a finger number, found \"x\""},
      {"press 0 to 1 2 frame 0", "line 1: expected \"at\" after \"0\""},
      {"press 0 at 1 frame 0", "line 1: expected a y position, found \"frame\""},
      {"press 0 at 1 2 frame 0 now", "line 1: unexpected \"now\" at the end"},
      {"press 0 at 1 2 frame -3", "line 1: the frame number must not be negative"},
      {"\nmove 2 to 1 1 over 3", "line 2: finger 2 is not down"},
      {"press 0 at 1 2 frame 0\npress 0 at 1 2 frame 4",
       "line 2: finger 0 is still down; release it first"},
      {"press 0 at 1 2 frame 0\nhold 0 for 0", "line 2: a hold takes at least one frame"},
      {"press 0 at 1 2 frame 0\nmove 0 to 1 1 over", "line 2: expected a number of frames"},
      {"press 0 at 1 2 frame 0\nrelease 0\nrelease 0", "line 3: finger 0 is not down"},
  };
  for (const auto& c : cases) {
    const auto parsed = TouchScript::Parse(c.text);
    EXPECT_FALSE(parsed.script) << c.text;
    EXPECT_EQ(parsed.error, c.error) << c.text;
  }
}

}  // namespace
