#include "game/services/scripted_ads.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Services {

ScriptedAds::ScriptedAds(std::vector<RewardedOutcome> answers, std::int64_t delayFrames)
    : answers_(std::move(answers)), delay_(std::max<std::int64_t>(delayFrames, 1)) {
  if (answers_.empty()) answers_.push_back(RewardedOutcome::RewardedThenClosed);
}

void ScriptedAds::BeginRewarded(Data::Analytics::RVShowReason, std::int64_t requestFrame) {
  current_ = answers_[std::min(next_, answers_.size() - 1)];
  ++next_;
  rewardedDue_ = requestFrame + delay_;
}

std::optional<RewardedOutcome> ScriptedAds::RewardedResult() {
  if (engine::Time::FrameCount() < rewardedDue_) return std::nullopt;
  return current_;
}

void ScriptedAds::BeginInterstitial(std::int64_t requestFrame) {
  interstitialDue_ = requestFrame + delay_;
}

bool ScriptedAds::InterstitialClosed() {
  return engine::Time::FrameCount() >= interstitialDue_;
}

}  // namespace Services
