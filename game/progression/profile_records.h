#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/data/skin_selection_data.h"

// The small value records the player's profile holds, each in the namespace of the part of the
// game that uses it. Absent strings are std::nullopt: the file tells "absent" from "empty".
// SkinSelectionData comes from the game's core, where the hub announces it; its ids are plain
// strings, so a null id in a file reads as empty.

namespace Data::RateUs {
struct RateUsData {
  bool RateUsDeniedCompletely = false;
  bool RateUsFirstCancel = false;
  bool RateUsSecondCancel = false;
  std::int32_t RateUsLevels = 0;
  std::int32_t RateUsSessionsPlayed = 0;
  std::int64_t LastCancelTime = 0;
  bool operator==(const RateUsData&) const = default;
};
}  // namespace Data::RateUs

namespace Data::Features {
struct FeatureData {
  std::int32_t Index = 0;
  std::int32_t Progress = 0;
  bool operator==(const FeatureData&) const = default;
};
}  // namespace Data::Features

namespace Data::Levels {
struct LevelTrackData {
  std::int32_t Index = 0;
  std::int32_t PassesCount = 0;
  bool operator==(const LevelTrackData&) const = default;
};
}  // namespace Data::Levels

namespace Data::Skins {
struct SkinData {
  std::optional<std::string> Id;
  bool Unlocked = false;
  std::int32_t AdsWatched = 0;
  bool operator==(const SkinData&) const = default;
};

struct SkinShopData {
  std::optional<std::string> EntityId;  // hand id
  std::int32_t RandomUnlockPrice = 0;
  bool operator==(const SkinShopData&) const = default;
};
}  // namespace Data::Skins
