#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/trackable.h"
#include "game/core/data/analytics.h"

namespace Services {

// How a rewarded video ended, in the calls its listener gets: no video; closed without the
// reward; the reward, then closed; closed, then the reward.
enum class RewardedOutcome { Failed, Closed, RewardedThenClosed, ClosedThenRewarded };

// "failed", "closed", "rewarded+closed", "closed+rewarded".
std::string_view ToString(RewardedOutcome outcome);
// A scripted answer as the command line writes it: "rewarded" (the reward, then closed),
// "closed-rewarded", "closed" or "failed"; nothing for another word.
std::optional<RewardedOutcome> ParseScriptedAnswer(std::string_view answer);

// How the ad service's answers come about: a script (headless runs, tests) or ads the player
// watches (the window's overlays). The service shows one ad at a time and asks, every frame
// while it shows, whether it is over; it alone decides when the listener is called.
class AdPresenter : public virtual engine::Trackable {
 public:
  ~AdPresenter() override = default;

  // A rewarded video for a request made on frame `requestFrame`.
  virtual void BeginRewarded(Data::Analytics::RVShowReason reason, std::int64_t requestFrame) = 0;
  // How it ended, once it has; nothing while it runs.
  virtual std::optional<RewardedOutcome> RewardedResult() = 0;
  virtual void BeginInterstitial(std::int64_t requestFrame) = 0;
  virtual bool InterstitialClosed() = 0;
};

}  // namespace Services
