/*
 * Checks when the update system calls its members: in which pass, in what order and with what
 * delta, and what happens when members join, leave, throw or are destroyed. Registration is a
 * request that takes effect when the pass next begins, so tests register, step frames, then
 * compare the journal. The failure test runs once for each of the four passes, since each is
 * joined separately and logs with its own prefix. The registry is static, so calls go through the
 * class and not through the world.
 */
#include "game/core/update/update_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/error.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/core/update/update_system_ext.h"
#include "tests/game/core/update_fixture.h"

// Outside the anonymous namespace, so that its name is exported and shows in the trace.
[[noreturn]] void ThrowGameError() {
  throw engine::Error("the game broke");
}

namespace {

using Journal = std::vector<std::string>;
using testing_support::Probe;
using UpdateSys::UpdateSystem;

class UpdateSystemTest : public testing_support::UpdateFixture {
 protected:
  Journal journal;
};

TEST_F(UpdateSystemTest, LastRegistrationCallOfAFrameWins) {
  Probe stopped(journal, "stopped");
  Probe started(journal, "started");
  UpdateSystem::StartUpdate(stopped);
  UpdateSystem::StopUpdate(stopped);
  // Stopping something that was never started is allowed, and it does not cancel the start that
  // follows.
  UpdateSystem::StopUpdate(started);
  UpdateSystem::StartUpdate(started);
  UpdateSystem::StartUpdate(started);  // twice is once
  Frames(1);
  EXPECT_EQ(journal, (Journal{"started.update"}));
}

TEST_F(UpdateSystemTest, ChangesMadeDuringAPassWaitForTheNextOne) {
  Probe self(journal, "self");
  Probe newcomer(journal, "newcomer");
  // In frame one self removes itself and adds newcomer, but its own call runs to the end and
  // newcomer is not called. In frame two both changes hold, so only newcomer runs.
  self.onCall = [&](const char*) {
    UpdateSystem::StopUpdate(self);
    UpdateSystem::StartUpdate(newcomer);
    journal.push_back("self finished its call");
  };
  UpdateSystem::StartUpdate(self);
  Frames(2);
  EXPECT_EQ(journal, (Journal{"self.update", "self finished its call", "newcomer.update"}));
}

TEST_F(UpdateSystemTest, SecondPassRunsAfterEveryFirstPassCallOfTheFrame) {
  Probe a(journal, "a");
  Probe b(journal, "b");
  for (Probe* p : {&a, &b}) {
    // Joined before the first pass on purpose: the order in the journal must come from the passes,
    // not from the order of these calls.
    UpdateSystem::StartSecondUpdate(*p);
    UpdateSystem::StartUpdate(*p);
  }
  Frames(1);
  EXPECT_EQ(journal, (Journal{"a.update", "b.update", "a.second", "b.second"}));
}

TEST_F(UpdateSystemTest, LateRegistrationFromTheFramePassJoinsThatFramesLatePass) {
  Probe p(journal, "p");
  p.onCall = [&](const char* pass) {
    // The late pass has not begun at this point of the frame, so the request is picked up by the
    // same frame. A request for the pass now running would wait for the next frame.
    if (std::string(pass) == "update") UpdateSystem::StartLateUpdate(p);
  };
  UpdateSystem::StartUpdate(p);
  Frames(1);
  EXPECT_EQ(journal, (Journal{"p.update", "p.late"}));
}

// Does not use the fixture, whose constructor would already have started the passes.
TEST(UpdateSystemStartUp, ObjectsRegisteredBeforeThePassesStartJoinTheFirstPass) {
  Journal journal;
  engine::World world;  // as while the first scene wakes: no passes yet
  Probe early(journal, "early");
  UpdateSystem::StartUpdate(early);
  world.Step(testing_support::kFrame);
  // The step calls nobody, yet the registration must survive it and be honoured once the passes
  // start.
  EXPECT_TRUE(journal.empty());
  UpdateSys::StartUpdatePasses();
  world.Step(testing_support::kFrame);
  EXPECT_EQ(journal, (Journal{"early.update"}));
}

// Each pass, how it is joined, and the exact prefix of its failure log.
struct FailureCase {
  // Must equal the word Probe writes after the dot, because the test builds the journal entries it
  // counts from this name. It also names the test instance.
  const char* name;
  void (*start)(Probe&);
  // The first and second passes share one prefix, so the log line alone does not tell them apart.
  const char* prefix;
};

class UpdateFailureTest : public testing_support::UpdateFixture,
                          public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateFailureTest, ThrowingMemberIsLoggedOnceAndDroppedOthersCarryOn) {
  engine::ScopedLogCapture log;
  Journal journal;
  Probe bad(journal, "bad");
  Probe good(journal, "good");
  bad.onCall = [](const char*) { throw std::runtime_error("boom"); };
  GetParam().start(bad);
  GetParam().start(good);
  Frames(3, 0.02f);  // one physics step per frame
  // The probe notes its call before it throws, so one entry is the failing call itself, and no
  // more entries in three frames means it was dropped.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("bad.") + GetParam().name), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("good.") + GetParam().name), 3);
  // An assertion that ends the test, because the next check reads the first entry and needs it to
  // exist.
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  // Errors of other kinds than the game's own carry no trace.
  EXPECT_EQ(log.Entries()[0].message, std::string(GetParam().prefix) + "boom Stack: ");
}

INSTANTIATE_TEST_SUITE_P(
    Passes, UpdateFailureTest,
    ::testing::Values(FailureCase{"update", [](Probe& p) { UpdateSystem::StartUpdate(p); },
                                  "[Update] Unhandled ex:: "},
                      FailureCase{"second", [](Probe& p) { UpdateSystem::StartSecondUpdate(p); },
                                  "[Update] Unhandled ex:: "},
                      FailureCase{"fixed", [](Probe& p) { UpdateSystem::StartFixedUpdate(p); },
                                  "[FixedUpdate] Unhandled ex:: "},
                      FailureCase{"late", [](Probe& p) { UpdateSystem::StartLateUpdate(p); },
                                  "[LateUpdate] Unhandled ex:: "}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

TEST_F(UpdateSystemTest, GameErrorsLogTheStackWhereTheyWereThrown) {
  engine::ScopedLogCapture log;
  Probe bad(journal, "bad");
  bad.onCall = [](const char*) { ThrowGameError(); };
  UpdateSystem::StartUpdate(bad);
  Frames(1);
  ASSERT_EQ(log.Entries().size(), 1u);
  const std::string& text = log.Entries()[0].message;
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  // The trace after it varies by platform, and only the function's name is looked for.
  EXPECT_EQ(text.rfind("[Update] Unhandled ex:: the game broke Stack: ", 0), 0u) << text;
  EXPECT_NE(text.find("ThrowGameError"), std::string::npos) << text;
}

TEST_F(UpdateSystemTest, TimeScaleScalesEveryDeltaAndTimeTotalSumsTheFramePass) {
  Probe p(journal, "p");
  UpdateSystem::StartUpdate(p);
  UpdateSystem::StartSecondUpdate(p);
  UpdateSystem::StartFixedUpdate(p);
  UpdateSystem::StartLateUpdate(p);
  UpdateSystem::SetTimeScale(0.5f);
  // The total is static and may already hold time from earlier tests, so only the difference is
  // compared.
  const float before = UpdateSystem::TimeTotal();
  Frames(1, 0.02f);
  // Fixed comes first although it was registered third. Each pass gets 0.02 * 0.5 = 0.01, but the
  // total grows by 0.01 once, not four times.
  EXPECT_EQ(journal, (Journal{"p.fixed", "p.update", "p.second", "p.late"}));
  for (float d : p.deltas)
    EXPECT_FLOAT_EQ(d, 0.01f);
  EXPECT_FLOAT_EQ(UpdateSystem::TimeTotal() - before, 0.01f);

  // With a scale of 0 the deltas must be exactly zero and the total must stay where the previous
  // frame left it.
  UpdateSystem::SetTimeScale(0.0f);
  p.deltas.clear();
  Frames(2, 0.02f);
  for (float d : p.deltas)
    EXPECT_EQ(d, 0.0f);
  EXPECT_FLOAT_EQ(UpdateSystem::TimeTotal() - before, 0.01f);
}

// A component registered for updates: called whether or not it is active, never once destroyed.
class Mover : public engine::Component, public UpdateSys::IUpdatable {
 public:
  int calls = 0;
  void OnSystemUpdate(float) override { ++calls; }
};

TEST_F(UpdateSystemTest, CallsInactiveObjectsButNeverDestroyedOnes) {
  engine::GameObject& object = world.MainScene().CreateObject("Mover");
  Mover& mover = object.AddComponent<Mover>();
  UpdateSystem::StartUpdate(mover);
  object.SetActive(false);
  Frames(1);
  EXPECT_EQ(mover.calls, 1);

  Mover& other = world.MainScene().CreateObject("Other").AddComponent<Mover>();
  UpdateSystem::StartUpdate(other);
  // Lets the test ask whether the component still exists without touching the destroyed object.
  engine::Ref<Mover> ref(mover);
  // Destroyed while still registered, so the pass itself has to pass over it and go on to the
  // member registered after it.
  engine::Destroy(object);
  Frames(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(other.calls, 3) << "the pass goes on past the destroyed member";
}

class SecondOnly : public engine::Component, public UpdateSys::ISecondUpdatable {
 public:
  int calls = 0;
  void OnSystemSecondUpdate(float) override { ++calls; }
};

TEST_F(UpdateSystemTest, ComponentOverloadOfStartAllUpdatesSkipsTheSecondPass) {
  SecondOnly& c = world.MainScene().CreateObject("C").AddComponent<SecondOnly>();
  // The cast picks the overload, since this class is both a component and an updatable. Through
  // the component overload the second pass is not joined, so the count stays 0.
  UpdateSys::UpdateSystemExt::StartAllUpdates(static_cast<engine::Component&>(c));
  Frames(1);
  EXPECT_EQ(c.calls, 0);
  // The same object passed as an updatable does join the second pass, and the matching stop call
  // takes it out again.
  UpdateSys::UpdateSystemExt::StartAllUpdates(static_cast<UpdateSys::IAnyUpdatable&>(c));
  Frames(1);
  EXPECT_EQ(c.calls, 1);
  UpdateSys::UpdateSystemExt::StopAllUpdates(static_cast<UpdateSys::IAnyUpdatable&>(c));
  Frames(1);
  EXPECT_EQ(c.calls, 1);
}

}  // namespace
