#pragma once

#include <optional>
#include <string>

#include "apps/spellpath/autoplay/bot_random.h"
#include "apps/spellpath/autoplay/fingers.h"
#include "apps/spellpath/autoplay/game_view.h"
#include "engine/math/math.h"

namespace UI {
class HandMenu;
class CraftLabUI;
}  // namespace UI

namespace Autoplay {

// The autoplay player's way through the two laboratories, by what they show, with human pauses
// between taps.
//
// - The laboratory (opened by try-hand): on the right side, the first hand that carries the new
//   marker (a tab header's marker leads to its tab; a list is dragged when the hand is off
//   screen), then likewise the next one on the left side; then close.
// - The craft laboratory, when the lobby's craft button shows its marker while a level waits:
//   pairs in palette order, a hand and then each hand that stays untinted with it, until a merge
//   button shows; merge, then Apply (the level starts from there). A pair that only offers Apply
//   makes nothing new and is taken apart again. Close when no pair offers a merge. Once per
//   waiting level.
class LabTaps {
 public:
  LabTaps(const GameView& view, Fingers& fingers, BotRandom& random, int finger)
      : view_(view), fingers_(fingers), random_(random), finger_(finger) {}

  // A new level waits in the lobby: the craft laboratory may be visited once for it.
  void LevelReady() { craftVisited_ = false; }
  // Whether the player goes for a laboratory now rather than playing the lobby (`levelReady`: a
  // generated level waits).
  bool Busy(bool levelReady) const;
  // Acts for the next frame, while no level is fought; true while a laboratory has the player.
  bool Step(float now, bool levelReady);

 private:
  // What the player goes for now: a point to tap, or a drag of a list.
  struct Gesture {
    engine::Vector2 from{0.0f};
    std::optional<engine::Vector2> to;  // a drag to there, else a tap
    bool picksHand = false;             // a laboratory item: its side is then done
    bool merges = false;                // a craft merge button
    bool opensCraft = false;            // the lobby's craft button
    // The pair search moves on (palette indices to try next), once the tap is made.
    std::optional<std::size_t> nextFirst;
    std::optional<std::size_t> nextSecond;

    bool operator==(const Gesture&) const = default;
  };
  static Gesture At(engine::Vector2 point) {
    Gesture gesture;
    gesture.from = point;
    return gesture;
  }

  std::optional<Gesture> InLab();
  std::optional<Gesture> InMenu(const UI::HandMenu& menu);
  std::optional<Gesture> InCraftLab();
  std::optional<Gesture> NextPair(const UI::CraftLabUI& screen);
  std::optional<Gesture> Tap(std::string_view path) const;
  void Perform(const Gesture& gesture);

  const GameView& view_;
  Fingers& fingers_;
  BotRandom& random_;
  int finger_;

  // The laboratory: which side is being done (right first), and whether it is done.
  bool labOpen_ = false;
  bool rightDone_ = false;
  bool leftDone_ = false;
  // The craft laboratory: visited for the waiting level; the palette index of the first hand of
  // the pair tried now; whether this visit has merged.
  bool craftVisited_ = true;
  bool craftOpen_ = false;
  std::size_t first_ = 0;
  std::size_t second_ = 0;
  bool merged_ = false;

  // The gesture chosen and when it is made; a drag runs over frames.
  std::optional<Gesture> chosen_;
  float actAt_ = 0.0f;
  int dragFrame_ = -1;
  Gesture drag_;
};

}  // namespace Autoplay
