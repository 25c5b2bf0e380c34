#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "apps/spellpath/autoplay/aim_steering.h"

namespace {

// How a hand's aim answers a drag: `gain` screen pixels of aim per pixel of drag, seen `lag`
// frames late, and not at all in every sixth frame (a frame without a physics step).
struct Plant {
  float gain;
  int lag;
};

struct SteerResult {
  float finalError;
  int framesToTarget;  // -1 if never within 2 x the on-target band
};

SteerResult Steer(const Plant& plant, engine::Vector2 start, engine::Vector2 (*target)(int frame),
                  int frames) {
  Autoplay::AimSteering steering;
  steering.Reset();
  engine::Vector2 finger{540.0f, 960.0f};
  const engine::Vector2 pressedAt = finger;
  std::deque<engine::Vector2> fingers(static_cast<std::size_t>(plant.lag), finger);
  engine::Vector2 aim = start;
  SteerResult run{0.0f, -1};
  for (int frame = 0; frame < frames; ++frame) {
    fingers.push_back(finger);
    const engine::Vector2 seen = fingers.front();
    fingers.pop_front();
    if (frame % 6 != 5) aim = start + plant.gain * (seen - pressedAt);
    const float error = glm::length(target(frame) - aim);
    if (run.framesToTarget < 0 && error < 2.0f * Autoplay::AimSteering::kOnTarget) {
      run.framesToTarget = frame;
    }
    run.finalError = error;
    finger += steering.Step(aim, target(frame));
  }
  return run;
}

engine::Vector2 StandingEnemy(int) {
  return {800.0f, 1300.0f};
}
// An enemy running across the picture at 3 pixels a frame.
engine::Vector2 RunningEnemy(int frame) {
  return {200.0f + 3.0f * static_cast<float>(frame), 1100.0f};
}

TEST(AimSteering, BringsTheAimOntoTheEnemyWhateverTheDragAnswers) {
  for (float gain : {0.3f, 1.0f, 2.5f, 6.0f}) {
    for (int lag : {1, 2}) {
      const SteerResult run = Steer({gain, lag}, {540.0f, 960.0f}, &StandingEnemy, 240);
      EXPECT_LT(run.finalError, 2.0f * Autoplay::AimSteering::kOnTarget)
          << "gain " << gain << ", lag " << lag;
      EXPECT_GE(run.framesToTarget, 0);
      EXPECT_LT(run.framesToTarget, 60) << "gain " << gain << ", lag " << lag;
    }
  }
}

TEST(AimSteering, FollowsARunningEnemy) {
  for (float gain : {0.5f, 1.4f, 4.0f}) {
    const SteerResult run = Steer({gain, 1}, {540.0f, 960.0f}, &RunningEnemy, 200);
    EXPECT_LT(run.finalError, 12.0f) << "gain " << gain;
  }
}

}  // namespace
