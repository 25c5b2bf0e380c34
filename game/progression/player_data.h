#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/profile_records.h"
#include "game/progression/string_set.h"

namespace Profile {

// The player's whole persistent state. Members are in the order, with the names and types, that
// the profile file stores; a default-made record is a new player's.
struct PlayerData {
  std::int32_t Version = 0;
  std::int32_t VisualLevelIndex = 0;
  std::int32_t ActualLevelIndex = 0;
  std::int32_t MaxActualLevelIndex = 0;
  std::int32_t VisualLocationIndex = 0;
  std::int32_t ActualLocationIndex = 0;
  std::int32_t LocationLevelIndex = 0;
  std::int64_t SoftCurrency = 0;
  std::int32_t PlaceInLeaderboard = 0;
  std::int32_t Killings = 0;
  bool VibroDisabled = false;
  bool SoundDisabled = false;
  Data::RateUs::RateUsData RateUsData;
  std::int32_t TotalSessionsPlayed = 0;
  std::optional<StringSet> UnlockedHandsIds;
  std::optional<std::string> SelectedRightHandId;
  std::optional<std::string> SelectedLeftHandId;
  Data::Features::FeatureData UnlockingFeatureData;
  std::optional<std::vector<Data::Levels::LevelTrackData>> LevelTrackDatas;
  bool TutorialPassed = false;
  std::optional<std::vector<Data::Skins::SkinData>> SkinDatas;
  std::optional<std::vector<Data::Skins::SkinSelectionData>> SkinSelectionDatas;
  std::optional<std::vector<Data::Skins::SkinShopData>> SkinShopDatas;
  std::optional<StringSet> NewHandsIds;
  bool LabTutorialPassed = false;
  bool FreeCombinationUsed = false;

  bool operator==(const PlayerData&) const = default;
};

}  // namespace Profile
