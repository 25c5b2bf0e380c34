#include "apps/spellpath/autoplay/screen_taps.h"

#include <string>

namespace Autoplay {

namespace {

constexpr std::string_view kScores = "Screens/Win screen/Panel/Scores";
constexpr std::string_view kMultiply = "Screens/Win screen/Panel/Scores/Multiply";
constexpr std::string_view kScoresContinue = "Screens/Win screen/Panel/Scores/Continue";
constexpr std::string_view kUnlock = "Screens/Win screen/Panel/Unlock";
constexpr std::string_view kUnlockNow = "Screens/Win screen/Panel/Unlock/UnlockNow";
constexpr std::string_view kTryHand = "Screens/Win screen/Panel/Unlock/TryHand";
constexpr std::string_view kNoThanks = "Screens/Win screen/Panel/Unlock/NoThanks";
constexpr std::string_view kUnlockContinue = "Screens/Win screen/Panel/Unlock/Continue";
constexpr std::string_view kRestart = "Screens/Fail screen/Panel/Restart";

}  // namespace

std::optional<engine::Vector2> ScreenTaps::Next(float now) {
  const std::optional<std::string_view> wanted = Choose();
  if (wanted != chosen_) {
    // Something else came up (or went): look, then tap.
    chosen_ = wanted;
    tapAt_ = now + random_.Range(0.4f, 1.0f);
    return std::nullopt;
  }
  if (!chosen_ || now < tapAt_) return std::nullopt;
  const std::optional<engine::Vector2> at = view_.Tappable(*chosen_);
  if (!at) return std::nullopt;
  if (*chosen_ == kMultiply) multiplied_ = true;
  if (*chosen_ == kUnlockNow) unlockTried_ = true;
  chosen_.reset();
  return at;
}

std::optional<std::string_view> ScreenTaps::Choose() {
  const bool scores = view_.Shows(kScores);
  if (scores && !scoresShown_) multiplied_ = false;
  scoresShown_ = scores;
  const bool unlock = view_.Shows(kUnlock);
  if (unlock && !unlockShown_) {
    ++unlockStages_;
    unlockTried_ = false;
  }
  unlockShown_ = unlock;

  if (view_.Tappable(kRestart)) return kRestart;
  if (scores) {
    const bool odd = levelNumber_ % 2 == 1;
    if (odd && !multiplied_ && view_.Tappable(kMultiply)) return kMultiply;
    if (view_.Tappable(kScoresContinue)) return kScoresContinue;
    return std::nullopt;
  }
  if (unlock) return ChooseOnUnlockStage();
  return std::nullopt;
}

std::optional<std::string_view> ScreenTaps::ChooseOnUnlockStage() {
  const bool tryHand = view_.Tappable(kTryHand).has_value();
  const bool unlockNow = view_.Tappable(kUnlockNow).has_value();
  const bool noThanks = view_.Tappable(kNoThanks).has_value();
  const bool proceed = view_.Tappable(kUnlockContinue).has_value();
  if (tryHand && !unlockNow && !noThanks && !proceed) return kTryHand;
  if (proceed && !tryHand && !unlockNow && !noThanks) return kUnlockContinue;
  if (unlockNow && unlockStages_ % 2 == 0 && !unlockTried_) return kUnlockNow;
  if (noThanks) return kNoThanks;
  return std::nullopt;
}

}  // namespace Autoplay
