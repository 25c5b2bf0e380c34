#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/services/remote_config_values.h"

namespace Services {

// What the service knows when an interstitial is asked for. Times are seconds.
struct InterstitialMoment {
  double sinceStart = 0.0;
  std::int64_t completedLevels = 0;
  std::optional<double> sinceLastInterstitial;  // none shown yet
  std::optional<double> sinceLastRewarded;      // none watched yet
  bool adShowing = false;
};

// Why an interstitial may not show now under `pacing`, or nothing when it may: the grace time
// since start and the grace levels have passed, both cooldowns are over, and no ad is showing.
std::optional<std::string_view> InterstitialBlocked(const RemoteConfigValues& pacing,
                                                    const InterstitialMoment& now);

}  // namespace Services
