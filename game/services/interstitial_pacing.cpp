#include "game/services/interstitial_pacing.h"

namespace Services {

std::optional<std::string_view> InterstitialBlocked(const RemoteConfigValues& pacing,
                                                    const InterstitialMoment& now) {
  if (now.adShowing) return "an ad is showing";
  if (now.sinceStart < pacing.int_grace_time) return "the grace time since start";
  if (now.completedLevels < pacing.int_grace_level) return "the grace levels";
  if (now.sinceLastInterstitial && *now.sinceLastInterstitial < pacing.cooldown_between_INTs)
    return "the cooldown between interstitials";
  if (now.sinceLastRewarded && *now.sinceLastRewarded < pacing.cooldown_after_RVs)
    return "the cooldown after a rewarded video";
  return std::nullopt;
}

}  // namespace Services
