/*
 * Starts coroutines on a component in a small world and compares the journal they write with the
 * expected order. A routine runs inside StartRoutine up to its first wait, and later calls to
 * World::Step resume it. The tests vary what happens between those steps: stops, a changed time
 * scale, a destroyed target, nested routines and exceptions. The helper coroutines write to the
 * journal through a reference, so it has to stay alive as long as they can be resumed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace {

using testing_support::Journal;
using testing_support::kFrame;

class Host : public engine::Component {};

// Writes before it waits: with steps = 2 the start gives "tick 0", the first frame "tick 1" and
// the second frame "done".
engine::Routine Ticker(Journal& journal, int steps) {
  for (int i = 0; i < steps; ++i) {
    journal.push_back("tick " + std::to_string(i));
    co_await engine::Wait::NextFrame();
  }
  journal.push_back("done");
}

// The members are public because the lambdas in StopCase reach them from outside the class.
class RoutineTest : public ::testing::Test {
 public:
  Journal journal;  // outlives the world
  engine::World world;
  // Member initialisers run in declaration order, so world has to stand above these references,
  // and parent above object.
  engine::GameObject& parent = world.MainScene().CreateObject("Parent");
  engine::GameObject& object = world.MainScene().CreateObject("Object", &parent.GetTransform());
  Host& host = object.AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
  engine::RoutineHandle handle = host.StartRoutine(Ticker(journal, 2));
  EXPECT_EQ(journal, (Journal{"tick 0"}));
  EXPECT_TRUE(handle);
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"tick 0", "tick 1", "done"}));
  EXPECT_FALSE(handle) << "a finished routine's handle reads as null";
}

struct StopCase {
  const char* name;
  std::function<void(RoutineTest&)> stop;
};

// RoutineTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, NeverRunsItsRemainingStatements) {
  // Five steps leave plenty to do after the stop, so a routine that survived would write "tick 2"
  // in one of the two frames that follow.
  host.StartRoutine(Ticker(journal, 5));
  world.Step(kFrame);
  GetParam().stop(*this);
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"tick 0", "tick 1"}));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, RoutineStopTest,
    ::testing::Values(
        StopCase{"ComponentDisabled", [](RoutineTest& fixture) { fixture.host.SetEnabled(false); }},
        StopCase{"ObjectDeactivated",
                 [](RoutineTest& fixture) { fixture.object.SetActive(false); }},
        StopCase{"ParentDeactivated",
                 [](RoutineTest& fixture) { fixture.parent.SetActive(false); }},
        StopCase{"ObjectDestroyed", [](RoutineTest& fixture) { engine::Destroy(fixture.object); }},
        StopCase{"StoppedByHand", [](RoutineTest& fixture) { fixture.host.StopAllRoutines(); }}),
    [](const ::testing::TestParamInfo<StopCase>& p) { return std::string(p.param.name); });

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsALoggedNoOp) {
  engine::ScopedLogCapture log;
  object.SetActive(false);
  // The coroutine is created before StartRoutine can refuse it, so the empty journal also shows
  // that calling Ticker does not run its body.
  engine::RoutineHandle handle = host.StartRoutine(Ticker(journal, 1));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Cannot start a routine"), 1);
}

// Disabling the host does not cut the coroutine off in the middle of a run. The statements up to
// the co_await still execute, and those after it do not.
engine::Routine DisableSelf(Host& host, Journal& journal) {
  journal.push_back("before");
  host.SetEnabled(false);
  journal.push_back("runs on to its wait");
  co_await engine::Wait::NextFrame();
  journal.push_back("never");
}

TEST_F(RoutineTest, RoutineThatDisablesItsComponentEndsAtItsNextWait) {
  host.StartRoutine(DisableSelf(host, journal));
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"before", "runs on to its wait"}));
}

// Writes nothing until the wait is over, so the frame number in the journal measures how long it
// took.
engine::Routine WaitSeconds(Journal& journal, float seconds) {
  co_await engine::Wait::Seconds(seconds);
  journal.push_back("woke at frame " + std::to_string(engine::Time::FrameCount()));
}

TEST_F(RoutineTest, SecondsUseScaledGameTime) {
  // Each step of 1/60 s now adds 1/120 s of game time, and 12 of those make the 0.1 s.
  engine::Time::SetTimeScale(0.5f);
  host.StartRoutine(WaitSeconds(journal, 0.1f));  // 0.1 s of game time = 12 frames at half speed
  for (int i = 0; i < 20; ++i)
    world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"woke at frame 12"}));
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForALaterFrame) {
  host.StartRoutine(WaitSeconds(journal, 0.0f));
  EXPECT_TRUE(journal.empty());
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"woke at frame 1"}));
}

// The door comes as a Ref because it may be destroyed during the wait. The condition takes a plain
// Host&, so it can only be asked about a living one.
engine::Routine WatchDoor(engine::Ref<Host> door, Journal& journal) {
  co_await engine::Wait::Until(door, [](Host& h) { return !h.Enabled(); });
  journal.push_back("door closed");
}

TEST_F(RoutineTest, UntilEndsInsteadOfLookingAtADestroyedTarget) {
  Host& door = world.MainScene().CreateObject("Door").AddComponent<Host>();
  Host& otherDoor = world.MainScene().CreateObject("Other door").AddComponent<Host>();
  host.StartRoutine(WatchDoor(engine::Ref<Host>(door), journal));
  host.StartRoutine(WatchDoor(engine::Ref<Host>(otherDoor), journal));
  world.Step(kFrame);
  engine::Destroy(door.GetGameObject());
  otherDoor.SetEnabled(false);
  world.Step(kFrame);
  world.Step(kFrame);
  // One entry, not two: the disabled door fulfils its condition, while the routine of the
  // destroyed door ends without reaching its push_back.
  EXPECT_EQ(journal, (Journal{"door closed"}));
}

engine::Routine Inner(Journal& journal, bool fail) {
  journal.push_back("inner start");
  co_await engine::Wait::NextFrame();
  if (fail) throw std::runtime_error("inner broke");
  journal.push_back("inner end");
}

engine::Routine Outer(Journal& journal, bool fail) {
  co_await Inner(journal, fail);
  journal.push_back("outer after inner");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsANestedStep) {
  host.StartRoutine(Outer(journal, false));
  EXPECT_EQ(journal, (Journal{"inner start"}));
  // A single step finishes Inner and carries on in Outer, so returning from a nested routine costs
  // no extra frame.
  world.Step(kFrame);
  EXPECT_EQ(journal, (Journal{"inner start", "inner end", "outer after inner"}));
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndIsLoggedWithItsOwner) {
  engine::ScopedLogCapture log;
  host.StartRoutine(Outer(journal, true));
  world.Step(kFrame);
  // The exception passes through the co_await in Outer and ends that too, which is why "outer
  // after inner" is missing.
  EXPECT_EQ(journal, (Journal{"inner start"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "on 'Parent/Object' failed and ends: inner broke"),
            1);
}

}  // namespace
