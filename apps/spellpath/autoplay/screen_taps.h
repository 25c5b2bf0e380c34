#pragma once

#include <optional>
#include <string_view>

#include "apps/spellpath/autoplay/bot_random.h"
#include "apps/spellpath/autoplay/game_view.h"
#include "engine/math/math.h"

namespace Autoplay {

// The autoplay player's way through the result screens, by what they show: the buttons it sees
// (shown, interactable, reachable), found by their object names, tapped after a human pause.
//
// - Scores stage: the multiply button after an odd-numbered level, continue otherwise, and
//   continue when a failed video brings it back.
// - Unlock stage: try-hand when it is the only button; otherwise unlock-now on every second
//   unlock stage, else no-thanks once it shows; continue when it is the only button.
// - Fail screen: restart.
// (The laboratories that try-hand and the craft button open are `LabTaps`'.)
class ScreenTaps {
 public:
  ScreenTaps(const GameView& view, BotRandom& random) : view_(view), random_(random) {}

  // The number of the level just completed (1 for the first), for the scores stage's choice.
  void LevelCompleted(int levelNumber) { levelNumber_ = levelNumber; }

  // Where to tap now, if anywhere; call once before each frame while no level is fought.
  std::optional<engine::Vector2> Next(float now);

 private:
  // The button the player goes for now, if any.
  std::optional<std::string_view> Choose();
  std::optional<std::string_view> ChooseOnUnlockStage();

  const GameView& view_;
  BotRandom& random_;
  int levelNumber_ = 0;
  bool scoresShown_ = false;
  bool multiplied_ = false;
  bool unlockShown_ = false;
  int unlockStages_ = 0;
  bool unlockTried_ = false;
  std::optional<std::string_view> chosen_;
  float tapAt_ = 0.0f;
};

}  // namespace Autoplay
