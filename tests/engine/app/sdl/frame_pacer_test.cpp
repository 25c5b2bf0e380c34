#include "engine/app/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::app::sdl::FramePacer;

// A clock that moves only when told: each frame costs `work` seconds, a swap that waits for
// the display `vsyncWait`, and a wait moves the clock on by what was asked.
struct FakeClock {
  double now = 0.0;
  std::vector<double> waits;

  FramePacer::Clock Get() {
    return {[this] { return now; },
            [this](double seconds, bool) {
              waits.push_back(seconds);
              now += seconds;
            }};
  }

  // Frames per second over `frames` frames.
  double Run(FramePacer& pacer, int frames, double frameCost, bool idle = false) {
    const double start = now;
    for (int i = 0; i < frames; ++i) {
      now += frameCost;
      pacer.EndFrame(idle);
    }
    return frames / (now - start);
  }
};

TEST(FramePacer, WithoutVsyncFramesComeAtTheRefreshRateAndSixtyWhenItIsUnknown) {
  struct Case {
    double reportedHz;
    double expectedHz;
  };
  for (const Case c : {Case{144.0, 144.0}, Case{0.0, 60.0}, Case{-1.0, 60.0}}) {
    FakeClock clock;
    FramePacer pacer(clock.Get(), c.reportedHz, false);
    EXPECT_NEAR(clock.Run(pacer, 120, 0.001), c.expectedHz, 0.5) << c.reportedHz;
    EXPECT_FALSE(pacer.PacedByDisplay());
  }
}

TEST(FramePacer, AFrameSlowerThanItsBudgetIsNotWaitedForAndAnOversleepShortensTheNextWait) {
  FakeClock clock;
  FramePacer pacer(clock.Get(), 50.0, false);
  clock.Run(pacer, 3, 0.05);  // each over its 20 ms
  EXPECT_TRUE(clock.waits.empty());
  clock.now += 0.005;
  pacer.EndFrame(false);
  ASSERT_EQ(clock.waits.size(), 1u);
  EXPECT_NEAR(clock.waits[0], 0.015, 1e-9);
  clock.now += 0.004;  // the wait overslept by 4 ms: the next frame's deadline stays put
  clock.now += 0.005;
  pacer.EndFrame(false);
  EXPECT_NEAR(clock.waits[1], 0.011, 1e-9);
}

TEST(FramePacer, VsyncThatWorksIsLeftToPaceAndOneTheDriverIgnoresIsReplacedByTheClock) {
  FakeClock working;
  FramePacer display(working.Get(), 60.0, true);
  EXPECT_NEAR(working.Run(display, 100, 1.0 / 60.0), 60.0, 0.5);
  EXPECT_TRUE(working.waits.empty());
  EXPECT_TRUE(display.PacedByDisplay());

  FakeClock ignored;
  FramePacer clockPaced(ignored.Get(), 60.0, true);
  ignored.Run(clockPaced, FramePacer::kVsyncProbeFrames, 0.002);
  EXPECT_FALSE(clockPaced.PacedByDisplay());
  EXPECT_NEAR(ignored.Run(clockPaced, 120, 0.002), 60.0, 0.5);
}

TEST(FramePacer, AnIdleWindowDrawsAFewFramesASecondAndWakesEarlyForInput) {
  FakeClock clock;
  FramePacer pacer(clock.Get(), 60.0, true);
  EXPECT_LE(clock.Run(pacer, 20, 0.002, true), 1.0 / FramePacer::kIdleInterval + 0.01);
  EXPECT_TRUE(pacer.PacedByDisplay()) << "idle frames say nothing about vsync";

  // Input ends each wait after 10 ms: the next idle budget runs from then.
  std::vector<double> asked;
  FramePacer::Clock early = clock.Get();
  early.wait = [&clock, &asked](double seconds, bool) {
    asked.push_back(seconds);
    clock.now += 0.01;
  };
  FramePacer woken(early, 60.0, false);
  clock.now += 0.002;
  woken.EndFrame(true);
  clock.now += 0.001;
  woken.EndFrame(true);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NEAR(asked[0], FramePacer::kIdleInterval - 0.002, 1e-9);
  EXPECT_NEAR(asked[1], FramePacer::kIdleInterval - 0.001, 1e-9);
}

}  // namespace
