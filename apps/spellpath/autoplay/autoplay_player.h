#pragma once

#include <cstdint>
#include <optional>

#include "apps/spellpath/autoplay/aim_steering.h"
#include "apps/spellpath/autoplay/bot_random.h"
#include "apps/spellpath/autoplay/fingers.h"
#include "apps/spellpath/autoplay/game_view.h"
#include "apps/spellpath/autoplay/lab_taps.h"
#include "apps/spellpath/autoplay/prop_choice.h"
#include "apps/spellpath/autoplay/screen_taps.h"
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
//   with a hand that throws when the finger lifts (the earth hand), held until the aim has
//   settled on that enemy and the boulder is in the hand, then lifted to throw and gripped again;
// - a tap-scheme hand: quick taps on that enemy, at a human pace, never while the hand is still
//   swinging;
// - an aim-and-tap hand: held on that enemy as an aim hand is, and every second or so lifted for
//   a quick tap on the next other enemy, then gripped again;
// - instead of an enemy, an intact prop in view whose break would hurt at least two of the
//   enemies in view (see WorthwhileProp); one that has not broken after a few seconds of trying
//   (the hand's element may not hurt it) is left alone for the rest of the level;
// - now and then, and when its hand has killed nothing for a while, a tap on the hand-switch
//   area.
//
// Between levels it plays through the screens (see ScreenTaps): once the splash has gone and a
// level is ready in the lobby, it presses the lobby at the enemy it means to fight first (the
// lobby starts the level and hands that press on, so it aims at once), and on the result screens
// it taps their buttons. It fires no hub signal.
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
  static constexpr int kAimFinger = 0;
  static constexpr int kTapFinger = 1;
  static constexpr int kSwitchFinger = 2;

  void PlayFromLobby(float now);
  void PressLobby();
  void TapScreens(float now);
  void StopFighting();
  void Fight(float now);
  const SeenEnemy* ChooseTarget(const std::vector<SeenEnemy>& enemies);
  // The prop to shoot instead of `target`, if one is worth it.
  const SeenEnemy* ChooseProp(const std::vector<SeenEnemy>& enemies, const SeenEnemy* target,
                              float now);
  void Aim(const HandControls& controls, const SeenEnemy* target, float now);
  // A throw-on-lift hand: lifts once the aim has stayed on the target for a few frames and the
  // weapon is ready; whether it lifted.
  bool ThrowWhenSettled(const HandControls& controls, engine::Vector2 passing,
                        const SeenEnemy& target, float now);
  void Press(const TouchArea& area);
  void Tap(const HandControls& controls, const SeenEnemy* target, float now);
  void AimAndTap(const HandControls& controls, const SeenEnemy* target,
                 const std::vector<SeenEnemy>& enemies, float now);
  void MaybeSwitch(const HandControls& controls, bool enemiesInView, float now);

  engine::World& world_;
  GameView view_;
  Fingers fingers_;
  BotRandom random_;
  AimSteering steering_;
  Threats threats_;
  ScreenTaps screenTaps_;
  LabTaps labTaps_;
  engine::CompositeDisposable subscriptions_;

  // A level is ready in the lobby; the press on it comes at `lobbyPressAt_` once the lobby shows.
  bool levelReady_ = false;
  std::optional<float> lobbyPressAt_;
  int levelNumber_ = 0;
  bool fighting_ = false;
  const Enemies::Enemy* target_ = nullptr;
  std::optional<SeenProp> prop_;
  float propSince_ = 0.0f;
  std::vector<const Envirnoment::Obstacle*> ignoredProps_;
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
  // When the aim finger last went down.
  float gripAt_ = 0.0f;
  int pinnedFrames_ = 0;
  // Frames in a row the aim has been on the target (for a hand that throws when lifted).
  int settledFrames_ = 0;
  // Where the last grip ran out of screen, so the next press leaves room that way.
  engine::Vector2 regripToward_{0.0f};
};

}  // namespace Autoplay
