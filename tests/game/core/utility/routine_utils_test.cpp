/*
 * Drives timers and shared waits through a world stepped by hand, and records what they call in a
 * journal or in local variables. A timer is started on a host component, frames are stepped, and
 * the record is compared with the expected order and count. The frame length of 0.125 seconds
 * divides most of the waits exactly, so a test can name the very frame on which a callback is due.
 */
#include "game/core/utility/routine_utils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/utility/wait.h"

namespace {

using Utility::RoutineUtils;
using Journal = std::vector<std::string>;

class Host : public engine::Component {};

class RoutineUtilsTest : public ::testing::Test {
 protected:
  // Frames of a binary-exact length, so that times add up without rounding.
  void Frames(int count, float delta = 0.125f) {
    for (int i = 0; i < count; ++i)
      world.Step(delta);
  }

  Journal journal;  // outlives the world
  engine::World world;
  engine::GameObject& object = world.MainScene().CreateObject("Timer");
  Host& host = object.AddComponent<Host>();
};

TEST_F(RoutineUtilsTest, CallsBackOnceTheTimeHasPassed) {
  RoutineUtils::StartWaiting(host, 0.5f, [this] { journal.push_back("done"); });
  // Three frames make 0.375 seconds, short of the 0.5 asked for; the fourth reaches it exactly.
  Frames(3);
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(journal, Journal{"done"});
  Frames(4);
  EXPECT_EQ(journal, Journal{"done"}) << "once";
}

TEST_F(RoutineUtilsTest, EndsSilentlyWithItsHost) {
  RoutineUtils::StartWaiting(host, 0.25f, [this] { journal.push_back("done"); });
  engine::RoutineHandle ticking = RoutineUtils::StartWaiting(
      host, 1.0f, [this] { journal.push_back("done"); }, 0.25f,
      [this](float) { journal.push_back("tick"); }, false);
  // Switching the object off ends both timers for good. Switching it on again does not resume
  // them, though ten frames would be time enough for both to finish.
  object.SetActive(false);
  object.SetActive(true);
  Frames(10);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(ticking);
}

struct CountCase {
  const char* name;
  float time;
  float increment;
  bool countUp;
  // The values expected by the tick callback, in order; empty when no tick is due.
  std::vector<float> reported;
};

// Found by GoogleTest through the argument's namespace, so that a failure shows the case's name
// instead of the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.name;
}

class CountDownTest : public RoutineUtilsTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountDownTest, ReportsEachIncrementThenCompletes) {
  const CountCase& c = GetParam();
  std::vector<float> reported;
  bool done = false;
  RoutineUtils::StartWaiting(
      host, c.time, [&] { done = true; }, c.increment,
      [&](float t) {
        // The closing tick, such as 0 when counting down, must arrive before the completion
        // callback.
        EXPECT_FALSE(done);
        reported.push_back(t);
      },
      c.countUp);
  // Forty frames make 5 seconds, well past the longest case of 2, so a surplus tick would show up
  // as well.
  Frames(40);
  // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
  ASSERT_EQ(reported.size(), c.reported.size());
  for (std::size_t i = 0; i < reported.size(); ++i)
    EXPECT_NEAR(reported[i], c.reported[i], 1e-5f) << i;
  EXPECT_TRUE(done);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, CountDownTest,
    ::testing::Values(CountCase{"Down", 2.0f, 0.5f, false, {1.5f, 1.0f, 0.5f, 0.0f}},
                      CountCase{"Up", 2.0f, 0.5f, true, {0.5f, 1.0f, 1.5f, 2.0f}},
                      CountCase{"UnevenDown", 1.25f, 0.5f, false, {0.75f, 0.25f, 0.0f}},
                      CountCase{"UnevenUp", 1.25f, 0.5f, true, {0.5f, 1.0f, 1.25f}},
                      // Ten times 0.01f falls short of 0.1f by a rounding: still ten ticks.
                      CountCase{
                          "HundredthsMakeExactlyTenTicks",
                          0.1f,
                          0.01f,
                          true,
                          {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.1f}},
                      CountCase{"NoTime", 0.0f, 0.5f, false, {}}),
    [](const ::testing::TestParamInfo<CountCase>& p) { return std::string(p.param.name); });

TEST_F(RoutineUtilsTest, ANonPositiveIncrementWaitsTheWholeTimeWithoutTicks) {
  engine::ScopedLogCapture log;
  int ticks = 0;
  RoutineUtils::StartWaiting(
      host, 0.5f, [this] { journal.push_back("done"); }, 0.0f, [&](float) { ++ticks; }, true);
  // The warning is written by the call itself, before any frame has run, and names the host's type
  // and object.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "RoutineUtils:: Host:: (Timer) "), 1);
  Frames(4);
  EXPECT_EQ(journal, Journal{"done"});
  EXPECT_EQ(ticks, 0);
}

// The journal is held by reference and the name by pointer across every suspension, so both must
// outlive the routine. The tests pass string literals and a journal declared before the world.
engine::Routine AwaitShared(Journal& journal, const char* name) {
  co_await Utility::Wait::QuarterOfSecond;
  journal.push_back(std::string(name) + " quarter");
  co_await Utility::Wait::HalfSecond;
  journal.push_back(std::string(name) + " half");
  co_await Utility::Wait::PhysicsStep;
  journal.push_back(std::string(name) + " physics step");
  co_await Utility::Wait::EndOfFrame;
  journal.push_back(std::string(name) + " end of frame");
}

TEST_F(RoutineUtilsTest, SharedWaitsServeManyRoutinesAtOnce) {
  EXPECT_FLOAT_EQ(Utility::Wait::PointOneSecond.seconds, 0.1f);
  EXPECT_FLOAT_EQ(Utility::Wait::OneSecond.seconds, 1.0f);
  host.StartRoutine(AwaitShared(journal, "a"));
  host.StartRoutine(AwaitShared(journal, "b"));
  Frames(2);
  EXPECT_EQ(journal, (Journal{"a quarter", "b quarter"}));
  // The half second is counted from the end of the first wait: 0.25 + 4 * 0.125 = 0.75 seconds in
  // all.
  Frames(4);
  EXPECT_EQ(journal, (Journal{"a quarter", "b quarter", "a half", "b half"}));
  // One frame covers both remaining waits. Both routines get past the physics step before either
  // reaches the end of the frame, hence the paired order.
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a quarter", "b quarter", "a half", "b half", "a physics step",
                              "b physics step", "a end of frame", "b end of frame"}));
}

}  // namespace
