/*
 * Pins down the order of work inside one frame and the values the clock shows there. For the
 * order, a world system, a component, two kinds of routine and a destroyed object all write to one
 * journal, which is compared with the full expected list. The clock tests read the frame's delta
 * from inside callbacks and after a stalled, scaled step.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/core/world.h"
#include "tests/engine/core/recorder.h"

namespace {

using testing_support::Journal;
using testing_support::Recorder;

class SystemRecorder : public engine::WorldSystem {
 public:
  // The journal is borrowed and must outlive the world that owns the system; the test declares it
  // first for that reason.
  explicit SystemRecorder(Journal& journal) : journal_(&journal) {}
  void BeginFrame() override { journal_->push_back("system.BeginFrame"); }
  void Simulate(float step) override {
    // Written in whole milliseconds, so a step of 0.02 s appears as "system.Simulate 20".
    journal_->push_back("system.Simulate " + std::to_string(static_cast<int>(step * 1000)));
  }
  // Appears in the journal as "system.Contacts", not under the method's name.
  void AfterSimulate() override { journal_->push_back("system.Contacts"); }
  void Render() override { journal_->push_back("system.Render"); }
  void EndFrame() override { journal_->push_back("system.EndFrame"); }

 private:
  Journal* journal_;
};

class DestroyNoter : public engine::Component {
 public:
  explicit DestroyNoter(Journal& journal) : journal_(&journal) {}

 protected:
  void OnDestroy() override { journal_->push_back("destroy"); }

 private:
  Journal* journal_;
};

// The wait is passed as a function so that one routine serves every phase. It waits first and
// writes afterwards, so an entry marks the moment its wait ended. The journal is held by reference
// and the name by pointer, and both must outlive the routine.
engine::Routine Waiter(Journal& journal, engine::Wait::detail::Awaiter (*wait)(),
                       const char* name) {
  for (;;) {
    co_await wait();
    journal.push_back(name);
  }
}

// Writes before it waits, so each run of the loop leaves one entry in the phase the routine was
// started for.
engine::Routine Micro(Journal& journal, const char* name) {
  for (;;) {
    journal.push_back(name);
    co_await engine::Wait::NextStep();
  }
}

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
  Journal journal;
  engine::World world;
  world.AddSystem(std::make_unique<SystemRecorder>(journal));
  Recorder& recorder =
      world.MainScene().CreateObject("Object").AddComponent<Recorder>(journal, "C");
  // Gets the wake and start entries out of the way; 0.001 s is less than the 0.02 s a physics step
  // needs.
  world.Step(0.001f);  // wake and start, no physics step yet
  recorder.StartRoutine(Waiter(journal, &engine::Wait::NextFrame, "routine.NextFrame"));
  recorder.StartRoutine(Waiter(journal, &engine::Wait::PhysicsStep, "routine.PhysicsStep"));
  recorder.StartRoutine(Waiter(journal, &engine::Wait::EndOfFrame, "routine.EndOfFrame"));
  using Phase = engine::detail::RoutinePhase;
  world.StartMicroRoutine(Micro(journal, "micro.Frame"), Phase::Frame);
  world.StartMicroRoutine(Micro(journal, "micro.PhysicsStep"), Phase::PhysicsStep);
  world.StartMicroRoutine(Micro(journal, "micro.Late"), Phase::Late);
  world.StartMicroRoutine(Micro(journal, "micro.EndOfFrame"), Phase::EndOfFrame);
  world.MainScene().CreateObject("Doomed").AddComponent<DestroyNoter>(journal);
  // Only asks for destruction: the object lasts until the end of the next frame, where "destroy"
  // is expected.
  engine::Destroy(*world.MainScene().Find("Doomed"));
  // Drops what setting up has written, so the comparison covers exactly one frame.
  journal.clear();

  world.Step(0.039f);  // game time 0.040: two physics steps
  // Each physics step runs its whole group, from FixedUpdate to the micro routine, before the next
  // step begins. Within a phase the component's callback comes first, then its routines, then the
  // micro routines. Destruction follows the last routines and precedes the systems' EndFrame.
  EXPECT_EQ(
      journal,
      (Journal{
          "system.BeginFrame",   "C.FixedUpdate",       "system.Simulate 20", "system.Contacts",
          "routine.PhysicsStep", "micro.PhysicsStep",   "C.FixedUpdate",      "system.Simulate 20",
          "system.Contacts",     "routine.PhysicsStep", "micro.PhysicsStep",  "C.Update",
          "routine.NextFrame",   "micro.Frame",         "C.LateUpdate",       "micro.Late",
          "system.Render",       "routine.EndOfFrame",  "micro.EndOfFrame",   "destroy",
          "system.EndFrame",
      }));
}

class DeltaProbe : public engine::Component,
                   public engine::FrameUpdate,
                   public engine::PhysicsStepUpdate {
 public:
  // Starts at a value no delta takes, so a callback that did not run is noticed.
  float frameDelta = -1.0f;
  float stepDelta = -1.0f;
  void Update() override { frameDelta = engine::Time::Delta(); }
  void FixedUpdate() override { stepDelta = engine::Time::Delta(); }
};

TEST(FrameOrder, DeltaReadsTheStepLengthInsideAPhysicsStep) {
  engine::World world;
  auto& probe = world.MainScene().CreateObject("Probe").AddComponent<DeltaProbe>();
  world.Step(0.05f);
  // The same call gives two answers in one frame: 0.02 during a physics step and 0.05 in Update.
  EXPECT_FLOAT_EQ(probe.stepDelta, 0.02f);
  EXPECT_FLOAT_EQ(probe.frameDelta, 0.05f);
}

TEST(FrameOrder, TimeScalesAndClampsTheFrameDelta) {
  engine::World world;
  engine::Time::SetTimeScale(0.5f);
  world.Step(2.0f);  // a stall: clamped to a third of a second before scaling
  // min(2, 1/3) * 0.5 = 1/6. The unscaled values below keep the full 2 s, since neither the clamp
  // nor the scale touches them.
  EXPECT_FLOAT_EQ(engine::Time::Delta(), 1.0f / 6.0f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledDelta(), 2.0f);
  EXPECT_FLOAT_EQ(engine::Time::GameTime(), 1.0f / 6.0f);
  EXPECT_FLOAT_EQ(engine::Time::UnscaledTime(), 2.0f);
  EXPECT_EQ(engine::Time::FrameCount(), 1);
}

}  // namespace
