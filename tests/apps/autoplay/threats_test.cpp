#include <gtest/gtest.h>

#include <vector>

#include "apps/spellpath/autoplay/threats.h"

namespace {

using Autoplay::SeenEnemy;

// Enemies only as identities: the threats never look inside them.
const char kTags[2] = {};
// Two distinct addresses with no Enemy behind them, so they may be compared but never
// dereferenced.
const Enemies::Enemy* const kGrunt = reinterpret_cast<const Enemies::Enemy*>(&kTags[0]);
const Enemies::Enemy* const kRunner = reinterpret_cast<const Enemies::Enemy*>(&kTags[1]);

SeenEnemy At(const Enemies::Enemy* enemy, float distance) {
  return {enemy, {}, {}, {}, distance};
}

TEST(Threats, AnEnemyRunningInComesBeforeANearerOneStandingStill) {
  Autoplay::Threats threats;
  // The runner closes in at 4 units a second: after 30 frames it stands at 14, about 14 / 4 = 3.5
  // s away.
  float runner = 16.0f;
  for (int frame = 0; frame < 30; ++frame) {
    threats.See({At(kGrunt, 10.0f), At(kRunner, runner)}, static_cast<float>(frame) / 60.0f);
    runner -= 4.0f / 60.0f;
  }
  const float runnerSeconds = threats.SecondsToReach(At(kRunner, runner));
  EXPECT_LT(runnerSeconds, threats.SecondsToReach(At(kGrunt, 10.0f)));
  EXPECT_NEAR(runnerSeconds, runner / 4.0f, 0.5f);
}

TEST(Threats, AmongEnemiesStandingStillTheNearestComesFirstAndANewLevelStartsAfresh) {
  Autoplay::Threats threats;
  for (int frame = 0; frame < 10; ++frame) {
    // The runner backs away: it counts as slow as one standing.
    threats.See({At(kGrunt, 10.0f), At(kRunner, 12.0f + static_cast<float>(frame))},
                static_cast<float>(frame));
  }
  EXPECT_FLOAT_EQ(threats.SecondsToReach(At(kGrunt, 10.0f)), 10.0f / Autoplay::Threats::kSlowWalk);
  EXPECT_LT(threats.SecondsToReach(At(kGrunt, 10.0f)), threats.SecondsToReach(At(kRunner, 21.0f)));

  for (int frame = 0; frame < 10; ++frame)
    threats.See({At(kRunner, 20.0f - 3.0f * static_cast<float>(frame))}, static_cast<float>(frame));
  threats.Forget();
  EXPECT_FLOAT_EQ(threats.SecondsToReach(At(kRunner, 1.0f)), 1.0f / Autoplay::Threats::kSlowWalk);
}

}  // namespace
