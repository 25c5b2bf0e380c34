/*
 * Checks the effects drawn between two points: straight, spiral and particle beams, and lines with
 * a scrolling texture. A test spawns a template, moves the beam with SetStart and SetEnd, and
 * reads the result from the line renderer, its property block or the particle settings. Geometry
 * is checked straight after those calls, while texture scrolling needs frames to run, at 60 a
 * second. SetEnd depends on the direction the start had before the call, so calling it twice with
 * the same point can give two different results.
 */
#include <gtest/gtest.h>

#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "game/environment/fx/line_fx.h"
#include "game/environment/fx/particles_beam_fx.h"
#include "game/environment/fx/spiral_beam_fx.h"
#include "game/environment/fx/spiral_line_drawer.h"
#include "game/environment/fx/straight_beam_fx.h"
#include "tests/game/environment/fx_fixture.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using engine::render::LineRenderer;

// Compares each axis by itself with non-fatal checks, so one failure shows which components are
// off. The reported line is in here, not in the test, which is why `what` has to identify the
// case.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class Beams : public testing_support::FxFixture {};

TEST_F(Beams, TheEndOffsetUsesTheStartsDirectionFromBeforeItTurns) {
  engine::GameObject& root = Spawn("straight_beam.json");
  auto& beam = *root.GetComponent<FX::StraightBeamFX>();
  engine::Transform& end = Child(root, "End").GetTransform();
  const auto& line = *root.GetComponent<LineRenderer>();

  // The start faces +z; the target lies behind it.
  beam.SetStart(Vector3(0, 0, 0));
  // The end is placed half a unit back against the start's forward, and only then does the start
  // turn. Forward is still +z here, giving -10 - 0.5 = -10.5. In the second call it is -z, giving
  // -10 + 0.5 = -9.5.
  beam.SetEnd(Vector3(0, 0, -10));
  ExpectNear(end.Position(), Vector3(0, 0, -10.5f), "half a unit beyond the target at first");
  ExpectNear(Child(root, "Start").GetTransform().Forward(), Vector3(0, 0, -1), "turned to it");
  beam.SetEnd(Vector3(0, 0, -10));
  ExpectNear(end.Position(), Vector3(0, 0, -9.5f), "half a unit short from then on");

  // A fatal check, because the lines below index both positions.
  ASSERT_EQ(line.PositionCount(), 2);
  EXPECT_EQ(line.GetPosition(0), Vector3(0, 0, 0));
  EXPECT_EQ(line.GetPosition(1), Vector3(0, 0, -10)) << "the line reaches the target itself";
}

TEST_F(Beams, AStraightBeamStretchesAndScrollsItsTextureEveryFrame) {
  engine::GameObject& root = Spawn("straight_beam.json");
  auto& beam = *root.GetComponent<FX::StraightBeamFX>();
  beam.SetStart(Vector3(0, 0, 0));
  // The start faces +z already, so a single call is enough to put the end short of the target.
  beam.SetEnd(Vector3(0, 0, 10));  // the end stops at 9.5
  Frames(2);
  // The material's (3, 4, 0.25, 0.5): tiling y and offset y forced to 1 and 0; tiling x is
  // the length over the length scale of 2; the offset moves 1.5 per second.
  const auto st = root.GetComponent<LineRenderer>()->PropertyBlock().GetVector("_MainTex_ST");
  ASSERT_TRUE(st.has_value());
  EXPECT_NEAR(st->x, 4.75f, 1e-4f);
  EXPECT_EQ(st->y, 1.0f);
  // Each frame subtracts 1.5 / 60 = 0.025, so two frames take the offset from 0.25 to 0.2.
  EXPECT_NEAR(st->z, 0.25f - 2 * 1.5f / 60.0f, 1e-5f);
  EXPECT_EQ(st->w, 0.0f);
}

TEST_F(Beams, AScrollingLineMovesItsTextureOffsetOnly) {
  engine::GameObject& wire = Spawn("scrolling_line.json");
  Frames(3);
  const auto st = wire.GetComponent<LineRenderer>()->PropertyBlock().GetVector("_MainTex_ST");
  ASSERT_TRUE(st.has_value());
  // The tiling of 3 comes through unchanged, since this effect has no beam length to fit; the
  // offset falls from 0.25 to 0.15 over three frames.
  EXPECT_NEAR(st->x, 3.0f, 1e-6f);
  EXPECT_EQ(st->y, 1.0f);
  EXPECT_NEAR(st->z, 0.25f - 3 * 2.0f / 60.0f, 1e-5f);
  EXPECT_EQ(st->w, 0.0f);
}

TEST_F(Beams, AScrollingOffsetStaysWithinOneTextureRepeat) {
  engine::GameObject& wire = Spawn("scrolling_line.json");
  Frames(600);  // ten seconds at 2 a second: 20 whole repeats and a quarter
  const auto st = wire.GetComponent<LineRenderer>()->PropertyBlock().GetVector("_MainTex_ST");
  ASSERT_TRUE(st.has_value());
  // -19.75 loses 19 whole repeats and keeps its sign, hence -0.75 and not 0.25. The tolerance is
  // wider than elsewhere because rounding adds up over 600 frames.
  EXPECT_NEAR(st->z, -0.75f, 1e-3f) << "0.25 - 20, less its whole repeats";
}

TEST_F(Beams, ASpiralBeamRedrawsOnlyWhenItsLengthChangesByMoreThanTheAllowedError) {
  engine::GameObject& root = Spawn("spiral_beam.json");
  auto& beam = *root.GetComponent<FX::SpiralBeamFX>();
  const auto& spiral = *Child(root, "Start/Spiral").GetComponent<LineRenderer>();
  beam.SetStart(Vector3(0, 0, 0));
  beam.SetEnd(Vector3(0, 0, 5));
  EXPECT_EQ(spiral.PositionCount(), 25);
  beam.SetEnd(Vector3(0, 0, 5.2f));
  EXPECT_EQ(spiral.PositionCount(), 25) << "0.2 is within the error of 0.25";
  // The comparison is with the length last drawn, 5, and not the last one set, 5.2; against 5.2
  // the change would be a mere 0.1 and nothing would be redrawn.
  beam.SetEnd(Vector3(0, 0, 5.3f));
  EXPECT_EQ(spiral.PositionCount(), 26) << "0.3 from the last drawing redraws";
}

TEST_F(Beams, ASpiralGetsItsLengthOverItsStepInPointsWithHalvesRoundedToEven) {
  engine::GameObject& root = Spawn("spiral_beam.json");
  auto& drawer = *Child(root, "Start/Spiral").GetComponent<FX::SpiralLineDrawer>();
  const auto& line = *Child(root, "Start/Spiral").GetComponent<LineRenderer>();
  const struct {
    float length;
    int points;
  } cases[] = {{5.0f, 25}, {0.5f, 2}, {0.7f, 4}, {0.9f, 4}, {-1.0f, 5}, {0.0f, 0}};
  for (const auto& c : cases) {
    drawer.SetLength(c.length);
    EXPECT_EQ(line.PositionCount(), c.points) << "length " << c.length;
  }
  // Drawn again because the last case left the line without points.
  drawer.SetLength(5.0f);
  ExpectNear(line.GetPosition(0), Vector3(0.5f, 0, 0), "the first point");
  // The points lie on a circle of radius 0.5 about the z axis, each turned 25 degrees from the one
  // before.
  const float a = glm::radians(25.0f);
  ExpectNear(line.GetPosition(1), Vector3(0.5f * std::cos(a), 0.5f * std::sin(a), 0.2f),
             "the next turned 25 degrees, 0.2 further along z");
}

TEST_F(Beams, ASpiralTurnsAboutTheAxisItRunsAlong) {
  const struct {
    const char* file;
    Vector3 first;
    Vector3 second;
  } cases[] = {{"spiral_x.json", {0, 1, 0}, {1, 0, 1}},
               {"spiral_y.json", {1, 0, 0}, {0, 1, 1}},
               {"spiral_z.json", {1, 0, 0}, {0, 1, 1}}};
  for (const auto& c : cases) {
    engine::GameObject& root = Spawn(c.file);
    root.GetComponent<FX::SpiralLineDrawer>()->SetLength(2.0f);
    const auto& line = *root.GetComponent<LineRenderer>();
    ASSERT_EQ(line.PositionCount(), 2) << c.file;
    ExpectNear(line.GetPosition(0), c.first, c.file);
    ExpectNear(line.GetPosition(1), c.second, c.file);
  }
}

TEST_F(Beams, AParticlesBeamStretchesItsParticlesToTheBeamAndSkipsSystemsWithoutSpeed) {
  // Capturing starts before the spawn, so a warning given while the beam is being set up is
  // counted too.
  engine::ScopedLogCapture log;
  engine::GameObject& root = Spawn("particles_beam.json");
  auto& beam = *root.GetComponent<FX::ParticlesBeamFX>();
  beam.SetStart(Vector3(0, 0, 0));
  beam.SetEnd(Vector3(0, 0, 8.5f));  // the end stops at 8
  // The repeated call gives the beam a second chance to warn, which is what the count of one at
  // the end relies on.
  beam.SetEnd(Vector3(0, 0, 8.5f));
  const auto lifetime = [&](const char* name) {
    return Child(root, std::string("Start/") + name)
        .GetComponent<engine::render::ParticleSystem>()
        ->Main()
        .startLifetime;
  };
  EXPECT_FLOAT_EQ(lifetime("Sparks"), 2.0f) << "8 units at 4 per second";
  // A system without start speed has no travel time to derive a lifetime from, so it keeps its own
  // 3 seconds.
  EXPECT_FLOAT_EQ(lifetime("Haze"), 3.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no start speed"), 1) << "once";
}

}  // namespace
