#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/hands/special/black_hole.h"
#include "tests/game/hands/special/special_fixture.h"

namespace {

constexpr const char* kHole = "templates/fx/black_hole.json";

class BlackHoleTest : public testing_support::SpecialFixture {
 protected:
  BlackHoleTest() {
    deathCount.Add(Data::Hub::EnemyDied.Subscribe([this](Enemies::Enemy* const&) { ++deaths; }));
  }
  static Enemies::EnemyBone& Root(Enemies::Enemy& e) { return *e.Body()->RootBone(); }
  static Hands::BlackHole* HoleOf(Enemies::Enemy& e) {
    return dynamic_cast<Hands::BlackHole*>(e.Body()->BlackHole());
  }
  // Every black hole in service.
  std::vector<Hands::BlackHole*> Holes() { return InService<Hands::BlackHole>(); }

  int deaths = 0;
  engine::CompositeDisposable deathCount;
};

TEST_F(BlackHoleTest, AnEnemyIsSwallowedAtThePivotThrownOutAheadAndDiesLater) {
  Enemies::Enemy& grunt = GameEnemyAt("grunt", engine::Vector3(0.0f, 0.0f, 6.0f));
  grunt.AddBlackHolePower(0.5f);
  Hands::BlackHole* hole = HoleOf(grunt);
  ASSERT_NE(hole, nullptr);
  EXPECT_FALSE(hole->IsActivated());
  // A death promised earlier (a bubble's, say) ends when the hole swallows the enemy.
  grunt.KillWithDelay(0.9f);
  engine::Random::InitState(41);
  grunt.AddBlackHolePower(0.5f);
  ASSERT_TRUE(hole->IsActivated());
  EXPECT_TRUE(grunt.IsInBlackHole());
  engine::Random::InitState(41);
  const float r = engine::Random::Range(-3.0f, 3.0f);

  float swallowed = -1.0f;
  float lastDistance = 0.0f;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (!grunt.GetGameObject().ActiveSelf()) {
          swallowed = engine::Time::GameTime();
          return true;
        }
        lastDistance = glm::length(Root(grunt).Position() - hole->PullPivot()->Position());
        return false;
      },
      3.0f));
  EXPECT_LE(lastDistance, 0.15f + 3.0f * kStep) << "pulled to the pivot first";
  ASSERT_TRUE(StepUntil([&] { return grunt.GetGameObject().ActiveSelf(); }, 1.0f));
  EXPECT_NEAR(engine::Time::GameTime() - swallowed, 0.5f, 1.5f * kStep);
  EXPECT_TRUE(grunt.IsAlive()) << "the earlier death was called off";
  const engine::Vector3 expected = eyes->Position() + eyes->Forward() * 20.0f + eyes->Right() * r;
  const engine::Vector3 output = hole->OutputHole()->Position();
  EXPECT_NEAR(output.x, expected.x, 1e-3f);
  EXPECT_NEAR(output.z, expected.z, 1e-3f);
  EXPECT_NEAR(output.y, eyes->Position().y + 5.0f, 1e-3f);
  EXPECT_LT(glm::length(Root(grunt).Position() - output), 1.0f) << "thrown out of the output hole";

  const float thrown = engine::Time::GameTime();
  ASSERT_TRUE(StepUntil([&] { return !grunt.IsAlive(); }, 2.0f));
  EXPECT_NEAR(engine::Time::GameTime() - thrown, 1.3f, 1.5f * kStep);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(StepUntil([&] { return Holes().empty(); }, 1.0f)) << "collapsed and returned";
  EXPECT_EQ(Waiting(kHole), 1);
  EXPECT_TRUE(grunt.IsInBlackHole()) << "for the rest of its life";
}

TEST_F(BlackHoleTest, ACleanupDuringTheCollapseReturnsTheHoleOnce) {
  Enemies::Enemy& grunt = GameEnemyAt("grunt", engine::Vector3(0.0f, 0.0f, 6.0f));
  grunt.AddBlackHolePower(1.0f);
  ASSERT_EQ(Holes().size(), 1u);
  Hands::BlackHole* hole = Holes().front();
  ASSERT_TRUE(StepUntil([&] { return !grunt.GetGameObject().ActiveSelf(); }, 3.0f));
  ASSERT_TRUE(StepUntil([&] { return grunt.GetGameObject().ActiveSelf(); }, 1.0f));
  Steps(20);  // shrinking
  ASSERT_TRUE(hole->IsCommissioned());
  tracker->Cleanup();
  EXPECT_FALSE(hole->IsCommissioned());
  EXPECT_EQ(Waiting(kHole), 1) << "not twice in its pool";
  EXPECT_EQ(tracker->TrackedCount(), 0u);
  Steps(50);
  EXPECT_EQ(Waiting(kHole), 1);
  // Two holes taken now are two holes.
  const auto& source = GameTemplate(kHole);
  auto* first = Pooling::PoolingExt::Pool<Hands::BlackHole>(source);
  auto* second = Pooling::PoolingExt::Pool<Hands::BlackHole>(source);
  EXPECT_NE(first, second);
}

TEST_F(BlackHoleTest, PowerAddedAfterActivationTouchesNoHoleAndTheEnemyStillDies) {
  Enemies::Enemy& first = GameEnemyAt("grunt", engine::Vector3(-1.5f, 0.0f, 6.0f));
  first.AddBlackHolePower(1.0f);
  ASSERT_EQ(Holes().size(), 1u);
  Hands::BlackHole* hole = Holes().front();
  ASSERT_TRUE(StepUntil([&] { return !first.GetGameObject().ActiveSelf(); }, 3.0f));
  ASSERT_TRUE(StepUntil([&] { return first.GetGameObject().ActiveSelf(); }, 1.0f));
  ASSERT_TRUE(StepUntil([&] { return !hole->IsCommissioned(); }, 1.0f));
  ASSERT_TRUE(first.IsAlive()) << "the hole went back before its enemy died";

  // Another enemy takes the same hole from the pool; the first one's beam goes on.
  Enemies::Enemy& second = GameEnemyAt("grunt", engine::Vector3(1.5f, 0.0f, 6.0f));
  second.AddBlackHolePower(0.3f);
  ASSERT_EQ(HoleOf(second), hole);
  for (const float p : {0.2f, 0.5f, 1.0f}) {
    first.AddBlackHolePower(p);
    EXPECT_EQ(HoleOf(first), nullptr);
    EXPECT_EQ(Holes().size(), 1u) << "none taken for the first enemy";
    EXPECT_FALSE(hole->IsActivated()) << "the second enemy's hole is left alone";
    EXPECT_EQ(hole->Target(), &second);
  }
  ASSERT_TRUE(StepUntil([&] { return !first.IsAlive(); }, 1.0f));
  EXPECT_TRUE(first.IsInBlackHole());
  EXPECT_TRUE(second.IsAlive());
  EXPECT_TRUE(second.GetGameObject().ActiveSelf()) << "not hidden by the first enemy's power";
}

TEST_F(BlackHoleTest, AHoleWithoutPullSpeedSwallowsAtOnceAndSaysSoOnce) {
  Enemies::Enemy& grunt = GameEnemyAt("grunt", engine::Vector3(0.0f, 0.0f, 6.0f));
  engine::assets::LoadReport report;
  const auto* still = special.Load<engine::assets::Template>("templates/still_hole.json", report);
  ASSERT_NE(still, nullptr) << report.ToString();
  auto* hole = Pooling::PoolingExt::Pool<Hands::BlackHole>(*still);
  ASSERT_NE(hole, nullptr);
  hole->SetTarget(&grunt);
  hole->Activate();
  const engine::Vector3 before = Root(grunt).Position();
  engine::ScopedLogCapture log;
  Steps(1);
  EXPECT_FALSE(grunt.GetGameObject().ActiveSelf()) << "swallowed where it stood";
  EXPECT_LT(glm::length(Root(grunt).Position() - before), 0.05f);
  Steps(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no _pullSpeed"), 1);
  ASSERT_TRUE(StepUntil([&] { return !grunt.IsAlive(); }, 2.5f)) << "and its stop still clears";
}

}  // namespace
