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
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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
  Vector2 OnScreen(Vector3 point) const {
    const Vector3 at = camera->WorldToScreenPoint(point);
    return {at.x, at.y};
  }
  Vector2 AimOnScreen(const char* aim = "AimRight/Aim") {
    return OnScreen(Find<Hands::Aim>(aim).TargetPosition());
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }
  // Counts a unit signal's fires, with the game time of the last one.
  struct Counter {
    int fires = 0;
    float lastAt = -1.0f;
    engine::Subscription subscription;
  };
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

TEST_F(AutoplayPlayerTest, HoldsAnAimTapHandOnOneEnemyAndTapsTheOthers) {
  AimTapRight().ToggleControl(true);
  EnemyAt("Nearer", {2.0f, 1.0f, 12.0f});
  auto& other = EnemyAt("Other", {-3.0f, 1.0f, 18.0f});
  auto& hand = Find<testing_support::FakeAimTapHand>("AimTapRight/Hand");
  StartLevel();
  int held = 0;
  for (int frame = 0; frame < 256; ++frame) {  // four seconds
    Play(1);
    if (AimTapRight().TakesAim()) ++held;
  }
  EXPECT_GT(held, 128) << "the finger holds most of the time";
  ASSERT_GE(hand.taps.size(), 2u);
  EXPECT_LE(hand.taps.size(), 5u) << "a tap now and then";
  for (const engine::Ray& ray : hand.taps) {
    const Vector3 toOther = other.GetTransform().Position() - ray.origin;
    const float miss = glm::length(toOther - glm::dot(toOther, ray.direction) * ray.direction);
    EXPECT_LT(miss, 0.2f) << "each tap lands on the enemy not held";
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

// The lobby's surface as the autoplay player meets it: it notes where presses land and hands
// them on to the drag area under it, as the lobby does.
class LobbySurface : public engine::Component,
                     public engine::ui::PointerDownHandler,
                     public engine::ui::PointerUpHandler {
 public:
  std::vector<Vector2> presses;
  engine::Ref<UI::Control::HandInput> drag;
  void OnPointerDown(const engine::ui::PointerEventData& data) override {
    presses.push_back(data.position);
    if (drag) drag->OnPointerDown(data);
  }
  void OnPointerUp(const engine::ui::PointerEventData& data) override {
    if (drag) drag->OnPointerUp(data);
  }
};

// The screens' objects by the names the autoplay player looks for, in front of the rig: the
// lobby, the splash, the win screen's stages with their buttons and the fail screen. Every
// button notes its taps in `tapped`, by its path below "Screens/".
class ScreensTest : public AutoplayPlayerTest {
 protected:
  ScreensTest() {
    screens = &world.MainScene().CreateObject("Screens");
    screens->AddComponent<engine::ui::RectTransform>();
    screens->AddComponent<engine::ui::Canvas>().SetSortingOrder(10);
    engine::GameObject& lobbyObject = Full("Lobby", *screens);
    lobbyObject.AddComponent<engine::ui::Image>();
    lobby = &lobbyObject.AddComponent<LobbySurface>();
    lobby->drag = &Find<UI::Control::HandInput>("Canvas/RightArea");
    Full("Lobby panel", *screens);
    Full("Splash", *screens).AddComponent<engine::ui::Image>();
    engine::GameObject& win = Full("Panel", Full("Win screen", *screens));
    engine::GameObject& scores = Full("Scores", win);
    Button(scores, "Multiply", 0);
    Button(scores, "Continue", 1);
    engine::GameObject& unlock = Full("Unlock", win);
    Button(unlock, "UnlockNow", 0);
    Button(unlock, "TryHand", 1);
    Button(unlock, "NoThanks", 2);
    Button(unlock, "Continue", 3);
    Button(Full("Panel", Full("Fail screen", *screens)), "Restart", 0);
    Button(Full("Panel", Full("New hands", *screens)), "Close", 0);
    for (const char* hidden : {"Lobby", "Lobby panel", "Splash", "Win screen/Panel/Scores",
                               "Win screen/Panel/Unlock", "Fail screen/Panel", "New hands/Panel"})
      Show(hidden, false);
  }

  engine::GameObject& Full(const char* name, engine::GameObject& parent) {
    engine::GameObject& object = world.MainScene().CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
  }
  // A button in row `row` from the top of the screen.
  void Button(engine::GameObject& parent, const char* name, int row) {
    engine::GameObject& object = world.MainScene().CreateObject(name, &parent.GetTransform());
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchorMin({0.5f, 1.0f});
    rect.SetAnchorMax({0.5f, 1.0f});
    rect.SetAnchoredPosition({0.0f, -200.0f - 250.0f * static_cast<float>(row)});
    rect.SetSizeDelta({400, 150});
    object.AddComponent<engine::ui::Image>();
    std::string path = object.Path().substr(std::string("Screens/").size());
    listening.Add(object.AddComponent<engine::ui::Button>().OnClick().AddListener(
        [this, path] { tapped.push_back(path); }));
  }
  void Show(const std::string& path, bool shown) {
    engine::GameObject* object = world.MainScene().Find("Screens/" + path);
    ASSERT_NE(object, nullptr) << path;
    object->SetActive(shown);
  }
  // Shows exactly these buttons of a stage.
  void Offer(const std::string& stage, const std::vector<std::string>& buttons) {
    for (const char* name : {"Multiply", "Continue", "UnlockNow", "TryHand", "NoThanks"}) {
      if (world.MainScene().Find("Screens/" + stage + "/" + name) == nullptr) continue;
      Show(stage + "/" + name, std::find(buttons.begin(), buttons.end(), name) != buttons.end());
    }
  }
  // Plays until something is tapped or `seconds` have passed; the last tap or "".
  std::string NextTap(float seconds = 4.0f) {
    const std::size_t before = tapped.size();
    for (int i = 0; i < static_cast<int>(seconds * 64.0f) && tapped.size() == before; ++i)
      Play(1);
    return tapped.size() == before ? std::string() : tapped.back();
  }

  engine::GameObject* screens = nullptr;
  LobbySurface* lobby = nullptr;
  std::vector<std::string> tapped;
  engine::CompositeDisposable listening;
};

TEST_F(ScreensTest, PressesTheLobbyAtTheEnemyOnceTheSplashHasGoneAndTheLevelIsReady) {
  AimRight().ToggleControl(true);
  auto& zombie = EnemyAt("Zombie", {2.0f, 1.0f, 12.0f});
  Show("Lobby", true);
  Show("Lobby panel", true);
  Show("Splash", true);
  Hub::LevelGenerationCompleted.OnNext({});
  Play(64 * 3);
  EXPECT_TRUE(lobby->presses.empty()) << "the splash swallows touches: no use pressing";
  Show("Splash", false);
  Play(50);
  EXPECT_TRUE(lobby->presses.empty()) << "a player takes a moment to look";
  Play(60);
  ASSERT_EQ(lobby->presses.size(), 1u);
  EXPECT_LT(glm::length(lobby->presses[0] - OnScreen(zombie.GetTransform().Position())), 1.0f)
      << "pressed where the enemy stands";
  // The lobby starts the level and hands the press on: the finger stays down and aims.
  Hub::LevelStarted.OnNext();
  Show("Lobby", false);
  Show("Lobby panel", false);
  Play(30);
  EXPECT_TRUE(AimRight().TakesAim());
  EXPECT_EQ(lobby->presses.size(), 1u);
  EXPECT_TRUE(tapped.empty());
}

TEST_F(ScreensTest, TapsTheResultScreensButtonsAsTheRulesSay) {
  // Level 1 is won: multiply first; a failed video brings continue back, which it then takes.
  Hub::LevelGenerationCompleted.OnNext({0, "Location_1", 0, 0, "Level_1", 50});
  Hub::LevelComplete.OnNext();
  Show("Win screen/Panel/Scores", true);
  Offer("Win screen/Panel/Scores", {"Multiply", "Continue"});
  EXPECT_EQ(NextTap(), "Win screen/Panel/Scores/Multiply");
  Offer("Win screen/Panel/Scores", {"Multiply"});
  EXPECT_EQ(NextTap(2.0f), "") << "waits for the video's answer";
  Offer("Win screen/Panel/Scores", {"Multiply", "Continue"});
  EXPECT_EQ(NextTap(), "Win screen/Panel/Scores/Continue");
  Show("Win screen/Panel/Scores", false);

  // The unlock stages, one after another: (buttons shown, what it taps).
  // A list of its own: a brace list's array would end with the statement that made it.
  struct Step {
    std::vector<std::string> shown;
    const char* taps;
  };
  const std::vector<std::vector<Step>> stages = {
      {{{"UnlockNow"}, ""}, {{"UnlockNow", "NoThanks"}, "NoThanks"}},  // the first: no thanks
      {{{"UnlockNow"}, "UnlockNow"}, {{"TryHand"}, "TryHand"}},        // the second: unlock
      {{{"UnlockNow", "NoThanks"}, "NoThanks"}},                       // the third
      {{{"UnlockNow", "NoThanks"}, "UnlockNow"},
       {{"UnlockNow"}, ""},                       // the fourth: a failed
       {{"UnlockNow", "NoThanks"}, "NoThanks"}},  // video, then no thanks
      {{{"Continue"}, "Continue"}},               // a closed video
  };
  for (std::size_t i = 0; i < stages.size(); ++i) {
    Show("Win screen/Panel/Unlock", true);
    for (const Step& step : stages[i]) {
      SCOPED_TRACE("unlock stage " + std::to_string(i + 1) + ", showing " +
                   std::to_string(step.shown.size()) + " buttons");
      Offer("Win screen/Panel/Unlock", step.shown);
      const std::string taps = std::string(step.taps).empty()
                                   ? std::string()
                                   : std::string("Win screen/Panel/Unlock/") + step.taps;
      EXPECT_EQ(NextTap(std::string(step.taps).empty() ? 2.0f : 4.0f), taps);
    }
    Show("Win screen/Panel/Unlock", false);
    Play(10);
  }

  // Try-hand's new hands: closed again.
  Show("New hands/Panel", true);
  EXPECT_EQ(NextTap(), "New hands/Panel/Close");
  Show("New hands/Panel", false);

  // Level 2 is won: continue at once. Then a failed level: restart.
  Hub::LevelGenerationCompleted.OnNext({0, "Location_1", 1, 1, "Level_2", 50});
  Hub::LevelComplete.OnNext();
  Show("Win screen/Panel/Scores", true);
  Offer("Win screen/Panel/Scores", {"Multiply", "Continue"});
  EXPECT_EQ(NextTap(), "Win screen/Panel/Scores/Continue");
  Show("Win screen/Panel/Scores", false);
  Hub::LevelFailed.OnNext();
  Show("Fail screen/Panel", true);
  EXPECT_EQ(NextTap(), "Fail screen/Panel/Restart");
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
