#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Records handed to the advertising and analytics service through the hub.
namespace Data::Analytics {

// Why a rewarded video is shown.
enum class RVShowReason : std::int32_t { Unlock = 0, Multiplier = 1, Skin = 2, Craft = 3 };

// The reason's name, "Unlock" for example.
constexpr std::string_view ToString(RVShowReason reason) {
  switch (reason) {
    case RVShowReason::Unlock:
      return "Unlock";
    case RVShowReason::Multiplier:
      return "Multiplier";
    case RVShowReason::Skin:
      return "Skin";
    case RVShowReason::Craft:
      return "Craft";
  }
  return "Unknown";
}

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

// One level's end as an analytics record. The game builds none; the service's analytics side
// may.
struct LevelAnalyticsData {
  static constexpr const char* WinCompletionReason = "win";
  static constexpr const char* FailedCompletionReason = "fail";

  std::string LocationName;
  std::string LevelNumber;
  std::string LevelName;
  std::string TotalSessionsPlayed;
  std::string CompletionResult;
  std::string PlayTime;
  std::int32_t Progress = 0;
};

}  // namespace Data::Analytics
