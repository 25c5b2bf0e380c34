#pragma once

#include <cstdint>
#include <string>

// Records handed to the advertising and analytics service through the hub.
namespace Data::Analytics {

// Why a rewarded video is shown.
enum class RVShowReason : std::int32_t { Unlock = 0, Multiplier = 1, Skin = 2, Craft = 3 };

struct RateUsTrackData {
  std::string ShowReason;
  std::int32_t RateResult = 0;  // stars given, 0 for a cancel
};

struct RVTrackData {
  RVShowReason ShowReason = RVShowReason::Unlock;
};

struct AdRevenueData {
  double Value = 0.0;
  std::string Currency;
  std::string InstanceName;
  std::string AdNetwork;
  std::string AdUnit;
  std::string AdPlacement;
  std::string AdPlatform;
};

}  // namespace Data::Analytics
