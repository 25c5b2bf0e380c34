#pragma once

#include <cstdint>
#include <optional>

#include "apps/spellpath/autoplay/aim_steering.h"
#include "apps/spellpath/autoplay/bot_random.h"
#include "apps/spellpath/autoplay/fingers.h"
#include "apps/spellpath/autoplay/game_view.h"
#include "apps/spellpath/autoplay/threats.h"
#include "engine/core/subscription.h"

namespace engine {
class World;
}

namespace Autoplay {

// Plays the game as a player would, for headless runs. It looks at what the main camera shows
// (the living enemies in the picture) and at the hand controls on the screen, and acts only by
// touching the screen:
//
// - an aim-scheme hand: one finger held on the drag area and dragged so that the hand's beam
//   passes the nearest enemy in view (nearest by how soon it reaches the player, see Threats),
//   lifted when none is left;
// - a tap-scheme (or aim-and-tap) hand: quick taps on that enemy, at a human pace, never while
//   the hand is still swinging;
// - now and then, and when its hand has killed nothing for a while, a tap on the hand-switch
//   area.
//
// The lobby's play button and the result screens' last tap are not on the screen yet; it fires
// what they would, at the moments a player would tap them: `LevelStarted` a little after a level
// has loaded, `RequestLobbyTransition` a few seconds after a level is won or lost.
//
// Its choices come from its own generator, seeded from the run's seed, so a run plays the same
// every time. Call `BeforeFrame` before each frame.
class AutoplayPlayer {
 public:
  AutoplayPlayer(engine::World& world, std::uint64_t seed);
  AutoplayPlayer(const AutoplayPlayer&) = delete;
  AutoplayPlayer& operator=(const AutoplayPlayer&) = delete;
  ~AutoplayPlayer();

  // Looks at the last frame's picture and moves the fingers for the next frame.
  void BeforeFrame();

  // Between the play tap and the level's end.
  bool Fighting() const noexcept { return fighting_; }

 private:
  enum class Screen { None, Lobby, Result };
  static constexpr int kAimFinger = 0;
  static constexpr int kTapFinger = 1;
  static constexpr int kSwitchFinger = 2;

  void Schedule(Screen screen, float minDelay, float maxDelay);
  void TapScreen();
  void StopFighting();
  void Fight(float now);
  const SeenEnemy* ChooseTarget(const std::vector<SeenEnemy>& enemies);
  void Aim(const HandControls& controls, const SeenEnemy* target, float now);
  void Press(const TouchArea& area);
  void Tap(const HandControls& controls, const SeenEnemy* target, float now);
  void MaybeSwitch(const HandControls& controls, bool enemiesInView, float now);

  engine::World& world_;
  GameView view_;
  Fingers fingers_;
  BotRandom random_;
  AimSteering steering_;
  Threats threats_;
  engine::CompositeDisposable subscriptions_;

  Screen waitingScreen_ = Screen::None;
  float screenTapAt_ = 0.0f;
  bool fighting_ = false;
  const Enemies::Enemy* target_ = nullptr;
  Scheme scheme_ = Scheme::None;
  float lastSeenEnemy_ = 0.0f;
  // No finger moves against enemies before this time (a player's reaction).
  float reactAt_ = 0.0f;
  // Where on the followed enemy the beam is held, from its chest (0) to its head (1).
  float aimShare_ = 0.0f;
  float nextTap_ = 0.0f;
  float lastKill_ = 0.0f;
  float nextSwitch_ = 0.0f;
  float lastRegrip_ = 0.0f;
  int pinnedFrames_ = 0;
  // Where the last grip ran out of screen, so the next press leaves room that way.
  engine::Vector2 regripToward_{0.0f};
};

}  // namespace Autoplay
