/*
 * Checks that the tick system calls its members at their own rate in real time, with a small
 * jitter, and drops a member that throws. The test member keeps the countdown that the system
 * reads and writes through the interface, and records the frame and delta of each tick. Frames run
 * at 60 a second, so intervals come out as whole frames.
 */
#include "game/core/update/tick_update_system.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/update/update_system.h"
#include "tests/game/core/update_fixture.h"

namespace {

using UpdateSys::TickUpdateSystem;

class Ticker : public UpdateSys::ITickUpdatable {
 public:
  explicit Ticker(float rate) : rate_(rate) {}
  float TimeBeforeTickUpdate() const override { return timeBefore_; }
  void SetTimeBeforeTickUpdate(float seconds) override { timeBefore_ = seconds; }
  float UpdateTickRate() const override {
    // Thrown on request, standing in for a member whose property fails while the system is asking
    // for it.
    if (failRate) throw std::runtime_error("no rate");
    return rate_;
  }
  void OnSystemTickUpdate(float dt) override {
    tickFrames.push_back(engine::Time::FrameCount());
    dts.push_back(dt);
  }

  bool failRate = false;
  std::vector<std::int64_t> tickFrames;
  std::vector<float> dts;

 private:
  float rate_;
  float timeBefore_ = 0.0f;
};

class TickTest : public testing_support::UpdateFixture {};

TEST_F(TickTest, TicksInTheFirstFrameThenEveryRatePlusJitterInWholeFrames) {
  engine::Random::InitState(3);
  Ticker ticker(1.0f);
  TickUpdateSystem::StartTickUpdate(ticker);
  Frames(60 * 30);
  // 30 s at no more than 62 frames a tick gives at least 1800 / 62, about 29 ticks; 28 leaves a
  // little room.
  ASSERT_GE(ticker.tickFrames.size(), 28u);
  EXPECT_EQ(ticker.tickFrames.front(), 1);
  bool sawDifferentIntervals = false;
  for (std::size_t i = 1; i < ticker.tickFrames.size(); ++i) {
    // A tick waits for the first frame at or past its time, so 0.98 * 60 = 58.8 becomes 59 frames
    // and 1.02 * 60 = 61.2 becomes 62.
    const auto frames = ticker.tickFrames[i] - ticker.tickFrames[i - 1];
    EXPECT_GE(frames, 59) << "0.98 s at 60 frames a second";
    EXPECT_LE(frames, 62) << "1.02 s at 60 frames a second";
    sawDifferentIntervals |= frames != ticker.tickFrames[1] - ticker.tickFrames[0];
  }
  EXPECT_TRUE(sawDifferentIntervals) << "the jitter spreads the ticks";
  // Members receive the length of the current frame, not the time since their last tick.
  for (float dt : ticker.dts)
    EXPECT_FLOAT_EQ(dt, testing_support::kFrame);
}

TEST_F(TickTest, KeepsItsRealRateWhateverTheTimeScales) {
  Ticker ticker(0.5f);
  TickUpdateSystem::StartTickUpdate(ticker);
  UpdateSys::UpdateSystem::SetTimeScale(0.0f);
  engine::Time::SetTimeScale(0.0f);
  Frames(60 * 5);
  EXPECT_GE(ticker.tickFrames.size(), 10u);
}

TEST_F(TickTest, FailingPropertyIsLoggedAndTheMemberDropped) {
  engine::ScopedLogCapture log;
  Ticker ticker(0.1f);
  ticker.failRate = true;
  TickUpdateSystem::StartTickUpdate(ticker);
  Frames(30);
  // The first tick comes before the rate is asked for, so one tick is recorded; the throw then
  // removes the member, and the remaining frames add neither ticks nor errors.
  EXPECT_EQ(ticker.tickFrames.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "[Update] Unhandled ex:: no rate Stack: "), 1);
}

}  // namespace
