#include "apps/spellpath/autoplay/autoplay_player.h"

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "engine/services/app_events.h"
#include "game/core/hub/hub.h"

namespace Autoplay {

namespace {

using Data::Hub;

// A quick tap is down this many frames: well inside the hands' click limit.
constexpr int kTapFrames = 2;
// How long a finger stays on the drag area after the last enemy has gone out of view.
constexpr float kHoldAfterLastEnemy = 0.4f;
// Another enemy takes the finger away from the one followed when it will reach the player in at
// most this share of the time the one followed needs.
constexpr float kSwitchTargetRatio = 0.6f;
// The finger has been stopped at the edge of the screen this many frames: lift and grip anew.
constexpr int kPinnedFrames = 10;
// A held finger lifted sooner than this after its press would be a tap.
constexpr float kShortestHold = 0.25f;
// A throw-on-lift hand's aim counts as settled after this many frames within this many pixels of
// its spot on the enemy.
constexpr int kSettledFrames = 3;
constexpr float kSettledPixels = 12.0f;
// A hand that has killed nothing for this long while enemies are in view is switched.
constexpr float kFruitlessSeconds = 15.0f;
// A prop that has not broken after this long of shooting at it is given up.
constexpr float kPropTrySeconds = 2.5f;

constexpr std::string_view kSplash = "Screens/Splash";
constexpr std::string_view kLobby = "Screens/Lobby";
constexpr std::string_view kLobbyPanel = "Screens/Lobby panel";

}  // namespace

AutoplayPlayer::AutoplayPlayer(engine::World& world, std::uint64_t seed)
    : world_(world),
      view_(world),
      fingers_(world),
      random_(seed),
      screenTaps_(view_, random_),
      labTaps_(view_, fingers_, random_, kTapFinger) {
  subscriptions_.Add(
      Hub::LevelGenerationCompleted.Subscribe([this](const Data::Levels::LevelMetaData& meta) {
        levelReady_ = true;
        labTaps_.LevelReady();
        lobbyPressAt_.reset();
        levelNumber_ = meta.VisualLevelIndex + 1;
      }));
  subscriptions_.Add(Hub::LevelStarted.Subscribe([this] {
    fighting_ = true;
    levelReady_ = false;
    lobbyPressAt_.reset();
    const float now = engine::Time::GameTime();
    lastKill_ = now;
    nextSwitch_ = now + random_.Range(20.0f, 70.0f);
  }));
  subscriptions_.Add(Hub::LevelComplete.Subscribe([this] {
    StopFighting();
    screenTaps_.LevelCompleted(levelNumber_);
  }));
  subscriptions_.Add(Hub::LevelFailed.Subscribe([this] { StopFighting(); }));
  subscriptions_.Add(Hub::RequestLobbyTransition.Subscribe([this] { StopFighting(); }));
  subscriptions_.Add(Hub::EnemyDied.Subscribe(
      [this](Enemies::Enemy* const&) { lastKill_ = engine::Time::GameTime(); }));
  // A paused phone has no fingers on it: they go down anew when the game is back.
  subscriptions_.Add(engine::services::AppEvents::PauseChanged.Subscribe([this](bool paused) {
    if (paused) fingers_.LiftAll();
  }));
}

AutoplayPlayer::~AutoplayPlayer() = default;

void AutoplayPlayer::StopFighting() {
  fighting_ = false;
  target_ = nullptr;
  prop_.reset();
  ignoredProps_.clear();
  scheme_ = Scheme::None;
  threats_.Forget();
  fingers_.LiftAll();
}

void AutoplayPlayer::BeforeFrame() {
  fingers_.BeforeFrame();
  const float now = engine::Time::GameTime();
  if (fighting_) {
    Fight(now);
    return;
  }
  // A laboratory open (or about to be) has the player's attention before the lobby.
  if (labTaps_.Step(now, levelReady_)) {
    lobbyPressAt_.reset();
    return;
  }
  PlayFromLobby(now);
  TapScreens(now);
}

void AutoplayPlayer::PlayFromLobby(float now) {
  if (!levelReady_ || view_.Shows(kSplash) || !view_.Shows(kLobbyPanel)) {
    lobbyPressAt_.reset();
    return;
  }
  // A look at the level first, as a player takes one.
  if (!lobbyPressAt_) lobbyPressAt_ = now + random_.Range(0.8f, 1.6f);
  if (now >= *lobbyPressAt_) PressLobby();
}

void AutoplayPlayer::PressLobby() {
  const float now = engine::Time::GameTime();
  const std::vector<SeenEnemy>& enemies = view_.Enemies();
  const HandControls controls = view_.Controls();
  threats_.See(enemies, now);
  const SeenEnemy* target = ChooseTarget(enemies);
  const bool aims = controls.scheme == Scheme::Aim;
  const engine::Vector2 middle = view_.ScreenSize() * 0.5f;
  engine::Vector2 at = middle;
  if (target != nullptr) at = aims ? target->screen : target->head;
  // A press in the switch corner would switch hands instead of fighting, and one on a lobby
  // control would not play: the middle of the screen then.
  const bool inCorner = controls.switchArea && controls.switchArea->rect.Contains(at);
  if (inCorner || !view_.PressReaches(at, kLobby)) at = middle;
  if (!view_.PressReaches(at, kLobby)) return;
  lobbyPressAt_.reset();
  scheme_ = controls.scheme;
  if (aims) {
    fingers_.Press(kAimFinger, at);
    gripAt_ = now;
    steering_.Reset();
    pinnedFrames_ = 0;
  } else {
    fingers_.Tap(kTapFinger, at, kTapFrames);
    nextTap_ = now + random_.Range(0.15f, 0.3f);
  }
}

void AutoplayPlayer::TapScreens(float now) {
  if (fingers_.Tapping(kTapFinger)) return;
  if (const std::optional<engine::Vector2> at = screenTaps_.Next(now)) {
    fingers_.Tap(kTapFinger, *at, kTapFrames);
  }
}

void AutoplayPlayer::Fight(float now) {
  const std::vector<SeenEnemy>& enemies = view_.Enemies();
  const HandControls controls = view_.Controls();
  if (controls.scheme != scheme_) {
    // Another hand came up: the old grip means nothing to it.
    if (scheme_ != Scheme::None) fingers_.Lift(kAimFinger);
    scheme_ = controls.scheme;
  }
  threats_.See(enemies, now);
  const SeenEnemy* target = ChooseProp(enemies, ChooseTarget(enemies), now);
  if (target != nullptr) {
    // Enemies coming into view after none were: a player takes a moment to react.
    if (now - lastSeenEnemy_ > kHoldAfterLastEnemy) reactAt_ = now + random_.Range(0.1f, 0.5f);
    lastSeenEnemy_ = now;
    if (now < reactAt_) target = nullptr;
  }
  switch (controls.scheme) {
    case Scheme::Aim:
      Aim(controls, target, now);
      break;
    case Scheme::Tap:
      Tap(controls, target, now);
      break;
    case Scheme::AimTap:
      AimAndTap(controls, target, enemies, now);
      break;
    case Scheme::None:
      fingers_.Lift(kAimFinger);
      break;
  }
  MaybeSwitch(controls, target != nullptr, now);
}

const SeenEnemy* AutoplayPlayer::ChooseTarget(const std::vector<SeenEnemy>& enemies) {
  if (enemies.empty()) {
    target_ = nullptr;
    return nullptr;
  }
  const auto soonest = std::min_element(
      enemies.begin(), enemies.end(), [this](const SeenEnemy& a, const SeenEnemy& b) {
        return threats_.SecondsToReach(a) < threats_.SecondsToReach(b);
      });
  const auto followed = std::find_if(enemies.begin(), enemies.end(),
                                     [this](const SeenEnemy& e) { return e.enemy == target_; });
  // Finish the enemy followed, unless another will clearly reach the player first: switching
  // throws away the damage and the conditions built up.
  if (followed != enemies.end() && threats_.SecondsToReach(*soonest) >=
                                       kSwitchTargetRatio * threats_.SecondsToReach(*followed)) {
    return &*followed;
  }
  if (target_ != soonest->enemy) aimShare_ = random_.Range(0.0f, 1.0f);
  target_ = soonest->enemy;
  return &*soonest;
}

const SeenEnemy* AutoplayPlayer::ChooseProp(const std::vector<SeenEnemy>& enemies,
                                            const SeenEnemy* target, float now) {
  if (target == nullptr) return nullptr;
  const Envirnoment::Obstacle* before = prop_ ? prop_->prop : nullptr;
  prop_ = WorthwhileProp(world_, enemies, ignoredProps_);
  if (!prop_) return target;
  if (prop_->prop != before) propSince_ = now;
  if (now - propSince_ > kPropTrySeconds) {
    ignoredProps_.push_back(prop_->prop);
    prop_.reset();
    return target;
  }
  return &prop_->spot;
}

void AutoplayPlayer::Aim(const HandControls& controls, const SeenEnemy* target, float now) {
  if (target == nullptr) {
    if (now - lastSeenEnemy_ > kHoldAfterLastEnemy) fingers_.Lift(kAimFinger);
    return;
  }
  if (!controls.dragArea) {
    fingers_.Lift(kAimFinger);
    return;
  }
  if (!fingers_.IsDown(kAimFinger)) {
    Press(*controls.dragArea);
    return;
  }
  // Where the hand's beam passes the enemy, as the player sees it on the screen.
  const std::optional<engine::Vector2> passing =
      controls.pointing ? view_.Passing(*controls.pointing, target->chest) : std::nullopt;
  if (!passing) return;
  const engine::Vector2 step = steering_.Step(*passing, AimSpot(*target, aimShare_));
  const engine::Vector2 finger = fingers_.Position(kAimFinger);
  const engine::Vector2 wanted = finger + step;
  const engine::Vector2 screen = view_.ScreenSize();
  const engine::Vector2 moved =
      glm::clamp(wanted, engine::Vector2(1.0f), screen - engine::Vector2(1.0f));
  fingers_.Move(kAimFinger, moved);
  if (controls.throwsOnLift && ThrowWhenSettled(controls, *passing, *target, now)) return;
  pinnedFrames_ = moved != wanted ? pinnedFrames_ + 1 : 0;
  if (pinnedFrames_ >= kPinnedFrames && now - lastRegrip_ > 1.0f) {
    // Out of reach from this grip: lift, and press again on the other side of the area, so the
    // drag can go on from where the hand points now.
    regripToward_ = glm::sign(wanted - moved);
    lastRegrip_ = now;
    pinnedFrames_ = 0;
    fingers_.Lift(kAimFinger);
  }
}

bool AutoplayPlayer::ThrowWhenSettled(const HandControls& controls, engine::Vector2 passing,
                                      const SeenEnemy& target, float now) {
  const bool onTarget = glm::length(passing - AimSpot(target, aimShare_)) <= kSettledPixels;
  settledFrames_ = onTarget ? settledFrames_ + 1 : 0;
  if (settledFrames_ < kSettledFrames || !controls.readyToThrow || now - gripAt_ < kShortestHold)
    return false;
  // The aim has settled on the enemy and the boulder is in the hand: lift to throw, and grip
  // again on the next frame to aim the next one.
  settledFrames_ = 0;
  fingers_.Lift(kAimFinger);
  return true;
}

void AutoplayPlayer::Press(const TouchArea& area) {
  const engine::Vector2 size = area.rect.Size();
  const engine::Vector2 center = area.rect.Center();
  const engine::Vector2 jitter{random_.Range(-0.1f, 0.1f), random_.Range(-0.1f, 0.1f)};
  // Away from where the drag has to go, so there is room to drag.
  const std::array<engine::Vector2, 3> tries = {center + size * (jitter - 0.3f * regripToward_),
                                                center + size * jitter, center};
  regripToward_ = engine::Vector2(0.0f);
  for (const engine::Vector2& at : tries) {
    if (!view_.Reaches(at, area)) continue;
    fingers_.Press(kAimFinger, at);
    gripAt_ = engine::Time::GameTime();
    steering_.Reset();
    pinnedFrames_ = 0;
    return;
  }
}

void AutoplayPlayer::Tap(const HandControls& controls, const SeenEnemy* target, float now) {
  fingers_.Lift(kAimFinger);
  if (target == nullptr || controls.swinging || fingers_.Tapping(kTapFinger) || now < nextTap_) {
    return;
  }
  const engine::Vector2 at = ThrowPoint(*target, random_);
  // A tap there would switch the hand instead of throwing.
  if (controls.switchArea && controls.switchArea->rect.Contains(at)) return;
  fingers_.Tap(kTapFinger, at, kTapFrames);
  nextTap_ = now + random_.Range(0.15f, 0.3f);
}

void AutoplayPlayer::AimAndTap(const HandControls& controls, const SeenEnemy* target,
                               const std::vector<SeenEnemy>& enemies, float now) {
  const SeenEnemy* other = nullptr;
  if (target != nullptr) {
    for (const SeenEnemy& enemy : enemies) {
      if (enemy.enemy == target->enemy) continue;
      if (other == nullptr || threats_.SecondsToReach(enemy) < threats_.SecondsToReach(*other))
        other = &enemy;
    }
  }
  const bool tapDue = other != nullptr && now >= nextTap_;
  if (!tapDue && !fingers_.Tapping(kTapFinger) && !controls.swinging) {
    Aim(controls, target, now);
    return;
  }
  // The area follows one finger at a time: the holding one lifts before the tap goes down, but
  // not so soon after its press that the lift makes a tap of its own.
  if (fingers_.IsDown(kAimFinger)) {
    if (now - gripAt_ >= kShortestHold) fingers_.Lift(kAimFinger);
    return;
  }
  if (!tapDue || fingers_.Tapping(kTapFinger) || controls.swinging) return;
  nextTap_ = now + random_.Range(0.8f, 1.6f);
  const engine::Vector2 at = ThrowPoint(*other, random_);
  if (controls.switchArea && controls.switchArea->rect.Contains(at)) return;
  fingers_.Tap(kTapFinger, at, kTapFrames);
}

void AutoplayPlayer::MaybeSwitch(const HandControls& controls, bool enemiesInView, float now) {
  if (!controls.switchArea || fingers_.Tapping(kSwitchFinger)) return;
  const bool fruitless = enemiesInView && now - lastKill_ > kFruitlessSeconds;
  if (!fruitless && now < nextSwitch_) return;
  const engine::Vector2 at = controls.switchArea->rect.Center();
  if (!view_.Reaches(at, *controls.switchArea)) return;
  fingers_.Tap(kSwitchFinger, at, kTapFrames);
  // The new hand gets its time before it counts as fruitless.
  lastKill_ = now;
  nextSwitch_ = now + random_.Range(30.0f, 90.0f);
}

}  // namespace Autoplay
