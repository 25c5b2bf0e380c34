#pragma once

#include <cstdint>
#include <vector>

#include "game/services/ad_presenter.h"

namespace Services {

// Answers without a player: each rewarded video ends `delayFrames` frames after its request
// with the next answer of the script (the last one repeated once the script has run out), and
// each interstitial closes as long after its request.
class ScriptedAds final : public AdPresenter {
 public:
  // An empty script answers every video with the reward, then closed; the delay is at least 1.
  ScriptedAds(std::vector<RewardedOutcome> answers, std::int64_t delayFrames);

  void BeginRewarded(Data::Analytics::RVShowReason reason, std::int64_t requestFrame) override;
  std::optional<RewardedOutcome> RewardedResult() override;
  void BeginInterstitial(std::int64_t requestFrame) override;
  bool InterstitialClosed() override;

 private:
  std::vector<RewardedOutcome> answers_;
  std::size_t next_ = 0;
  std::int64_t delay_;
  std::int64_t rewardedDue_ = 0;
  RewardedOutcome current_ = RewardedOutcome::RewardedThenClosed;
  std::int64_t interstitialDue_ = 0;
};

}  // namespace Services
