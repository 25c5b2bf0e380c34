/*
 * Runs the autoplay player against the hands' test rig and checks what its touches cause: where
 * the aim lands, which taps arrive and which hub signals fire. Each test turns on the hands it
 * needs, places enemies, fires the level signals itself and then advances the world with Play.
 * Time is counted in frames, 64 to the second, so the frame counts in the tests stand for
 * durations. Evidence comes from the rig's journal, the fake tap hand and signal counters.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <optional>

#include "apps/spellpath/autoplay/autoplay_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/services/app_events.h"
#include "game/core/hub/hub.h"
#include "game/enemies/enemy/enemy.h"
#include "tests/game/hands/rig_fixture.h"

namespace {

using Data::Hub;
using engine::Vector2;
using engine::Vector3;

// The hands' test rig (a full-screen drag area, the switch area in the lower-left corner, a
// camera at the origin looking along +Z) with enemies standing in front of it.
class AutoplayPlayerTest : public testing_support::RigFixture {
 protected:
  // The player member is constructed before this body runs, so it exists before the rig is set up.
  AutoplayPlayerTest() { Rig(); }

  Enemies::Enemy& EnemyAt(const char* name, Vector3 at) {
    engine::GameObject& object = world.MainScene().CreateObject(name);
    object.GetTransform().SetPosition(at);
    return object.AddComponent<Enemies::Enemy>();
  }
  void StartLevel() { Hub::LevelStarted.OnNext(); }
  // Frames with the player looking and touching before each.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      player.BeforeFrame();
      Frames(1);
    }
  }
  // Drops the depth, so distances between results are in screen pixels.
  Vector2 OnScreen(Vector3 point) const {
    const Vector3 at = camera->WorldToScreenPoint(point);
    return {at.x, at.y};
  }
  Vector2 AimOnScreen() { return OnScreen(Find<Hands::Aim>("AimRight/Aim").TargetPosition()); }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  // Counts a unit signal's fires, with the game time of the last one.
  struct Counter {
    int fires = 0;
    float lastAt = -1.0f;
    engine::Subscription subscription;
  };
  // The counter lives on the heap because the callback captures its address, which must stay the
  // same while the owning pointer is handed to the test.
  std::unique_ptr<Counter> Count(engine::rx::Subject<engine::rx::Unit>& signal) {
    auto counter = std::make_unique<Counter>();
    counter->subscription = signal.Subscribe([c = counter.get()] {
      ++c->fires;
      c->lastAt = engine::Time::GameTime();
    });
    return counter;
  }

  engine::ScopedLogCapture log;  // bare enemies say they cannot walk
  Autoplay::AutoplayPlayer player{world, 7};
};

TEST_F(AutoplayPlayerTest, HoldsAnAimHandOnTheNearestEnemyInView) {
  AimRight().ToggleControl(true);
  auto& near = EnemyAt("Near", {3.0f, 2.0f, 15.0f});
  auto& far = EnemyAt("Far", {-4.0f, -1.0f, 30.0f});
  // Neither of these two may draw the aim: one stands behind the camera, the other about 76
  // degrees off its axis (40 across at depth 10). Both are closer to the camera than the far enemy
  // or out of sight altogether, so a choice by distance alone would go wrong.
  EnemyAt("Behind", {0.0f, 0.0f, -5.0f});
  EnemyAt("Aside", {40.0f, 0.0f, 10.0f});
  StartLevel();
  Play(90);
  EXPECT_TRUE(AimRight().TakesAim());
  EXPECT_LT(glm::length(AimOnScreen() - OnScreen(near.GetTransform().Position())), 10.0f);

  // With the nearest enemy dead, the aim has to move on to the far one without a new level start.
  near.Kill();
  Play(90);
  EXPECT_TRUE(AimRight().TakesAim());
  EXPECT_LT(glm::length(AimOnScreen() - OnScreen(far.GetTransform().Position())), 10.0f);

  far.Kill();
  Play(40);
  EXPECT_FALSE(AimRight().TakesAim()) << "the finger lifts once no enemy is left in view";
  // Equal counts mean that every grip begun has also been ended.
  EXPECT_EQ(Count("FistHand.start"), Count("FistHand.end"));
}

TEST_F(AutoplayPlayerTest, GoesForAnEnemyRunningInBeforeANearerOneStandingStill) {
  AimRight().ToggleControl(true);
  auto& standing = EnemyAt("Standing", {-3.0f, 0.0f, 10.0f});
  auto& runner = EnemyAt("Runner", {3.0f, 0.0f, 24.0f});
  StartLevel();
  Play(20);
  EXPECT_LT(glm::length(AimOnScreen() - OnScreen(standing.GetTransform().Position())), 30.0f)
      << "while nothing moves, the nearest";
  // At 6 units a second, 64 frames bring the runner from depth 24 to 18, still farther away than
  // the standing enemy at 10. Distance alone would therefore keep the aim where it was; only the
  // approach speed favors the runner.
  for (int frame = 0; frame < 64; ++frame) {
    runner.GetTransform().SetPosition(runner.GetTransform().Position() -
                                      Vector3(0.0f, 0.0f, 6.0f * testing_support::kHandFrame));
    Play(1);
  }
  EXPECT_LT(glm::length(AimOnScreen() - OnScreen(runner.GetTransform().Position())), 10.0f)
      << "the runner will be here in three seconds, the other never";
}

TEST_F(AutoplayPlayerTest, PassesOverEnemiesTheSceneryHides) {
  engine::physics::PhysicsWorld::For(world);
  AimRight().ToggleControl(true);
  engine::GameObject& wall = world.MainScene().CreateObject("Wall");
  wall.GetTransform().SetPosition({-2.0f, 0.0f, 6.0f});
  // The wall spans x from -3.5 to -0.5 at depth 6. The line from the camera to the hidden enemy
  // crosses that depth at x = -1.2 and is blocked; the line to the visible one crosses at 0.9 and
  // passes.
  wall.AddComponent<engine::physics::BoxCollider>().SetSize({3.0f, 4.0f, 0.5f});
  EnemyAt("Behind the wall", {-2.0f, 0.0f, 10.0f});
  auto& inSight = EnemyAt("In sight", {3.0f, 0.0f, 20.0f});
  StartLevel();
  Play(90);
  EXPECT_LT(glm::length(AimOnScreen() - OnScreen(inSight.GetTransform().Position())), 10.0f)
      << "the nearer enemy is behind the wall";
  inSight.Kill();
  // Only the hidden enemy is left alive now, so the finger has to lift.
  Play(40);
  EXPECT_FALSE(AimRight().TakesAim());
}

TEST_F(AutoplayPlayerTest, TapsATapHandAtTheEnemyAtAHumanPace) {
  TapRight().ToggleControl(true);
  auto& enemy = EnemyAt("Zombie", {-2.0f, 1.0f, 12.0f});
  auto& hand = Find<testing_support::FakeTapHand>("TapRight/Hand");
  StartLevel();
  Play(128);  // two seconds
  ASSERT_GE(hand.taps.size(), 5u);
  // Two seconds divided by a swing of 0.2 s gives the upper bound of 10; the lower bound of 5 asks
  // for a tap every 0.4 s on average.
  EXPECT_LE(hand.taps.size(), 10u) << "never while the hand still swings (0.2 s)";
  for (const engine::Ray& ray : hand.taps) {
    const Vector3 toEnemy = enemy.GetTransform().Position() - ray.origin;
    // Subtracting the part of the offset that runs along the ray leaves the perpendicular distance
    // from the enemy to the ray; this needs a direction of unit length.
    const float miss = glm::length(toEnemy - glm::dot(toEnemy, ray.direction) * ray.direction);
    EXPECT_LT(miss, 0.2f) << "each tap lands on the enemy";
  }
}

TEST_F(AutoplayPlayerTest, LeavesTheHandsAloneWithoutALivingEnemyInViewOrBeforeTheStart) {
  AimRight().ToggleControl(true);
  auto& enemy = EnemyAt("Zombie", {0.0f, 0.0f, 12.0f});
  // Covers the two conditions one at a time: first a living enemy without a started level, then a
  // started level with the enemy dead.
  Play(30);
  EXPECT_EQ(Count("FistHand.start"), 0) << "not before the level has started";
  enemy.Kill();
  StartLevel();
  Play(30);
  EXPECT_EQ(Count("FistHand.start"), 0);
}

TEST_F(AutoplayPlayerTest, SwitchesAHandThatKillsNothing) {
  AimRight().ToggleControl(true);
  Left().ToggleControl(true);
  EnemyAt("Tough", {0.0f, 0.0f, 12.0f});
  const auto switches = Count(Hub::SwitchHand);
  StartLevel();
  // Stops at 14 s, just short of the limit; the next two seconds cross it and leave too little
  // time for a second switch.
  Play(64 * 14);
  EXPECT_EQ(switches->fires, 0);
  Play(64 * 2);
  EXPECT_EQ(switches->fires, 1) << "after 15 s without a kill, one tap on the switch area";
  EXPECT_GT(switches->lastAt, 15.0f);
}

TEST_F(AutoplayPlayerTest, TapsThroughTheLobbyAndTheResultScreensLikeAPlayer) {
  const auto starts = Count(Hub::LevelStarted);
  const auto lobby = Count(Hub::RequestLobbyTransition);
  Hub::LevelGenerationCompleted.OnNext({});
  // The tap must fall between 50 and 110 frames after loading, roughly 0.8 to 1.7 s.
  Play(50);
  EXPECT_EQ(starts->fires, 0) << "a player takes a moment to tap play";
  Play(60);
  EXPECT_EQ(starts->fires, 1);
  EXPECT_TRUE(player.Fighting());

  AimRight().ToggleControl(true);
  EnemyAt("Zombie", {0.0f, 0.0f, 12.0f});
  Play(30);
  EXPECT_TRUE(AimRight().TakesAim());
  const float failedAt = engine::Time::GameTime();
  Hub::LevelFailed.OnNext();
  Play(2);
  EXPECT_FALSE(player.Fighting());
  EXPECT_FALSE(AimRight().TakesAim()) << "the fingers leave the screen when the level is over";
  // Three more seconds run past the latest allowed tap at 2.55 s, so a second lobby request soon
  // after the first would show up in the count.
  Play(64 * 3);
  EXPECT_EQ(lobby->fires, 1);
  EXPECT_GE(lobby->lastAt - failedAt, 1.5f);
  EXPECT_LE(lobby->lastAt - failedAt, 2.55f);
  EXPECT_EQ(starts->fires, 1) << "play is tapped only once a level has loaded";
}

TEST_F(AutoplayPlayerTest, GripsAgainAfterThePhoneWasPaused) {
  AimRight().ToggleControl(true);
  EnemyAt("Zombie", {2.0f, 0.0f, 12.0f});
  StartLevel();
  Play(20);
  ASSERT_TRUE(AimRight().TakesAim());
  // Raised back to back with no frame between, so the grip must be dropped because of the event
  // itself, not because a frame ran while paused.
  engine::services::AppEvents::RaisePause(true);
  engine::services::AppEvents::RaisePause(false);
  Play(2);
  EXPECT_EQ(Count("FistHand.end"), 1);
  // A finger held still counts as held after the click limit.
  Play(12);
  EXPECT_TRUE(AimRight().TakesAim());
}

}  // namespace
