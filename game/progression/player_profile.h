#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/surrogate.h"
#include "engine/services/file_system.h"
#include "game/progression/player_data.h"

namespace Profile {

// The player's whole persistent state, held for the process: loaded once at start-up, written
// back whenever the application loses focus or is paused, and when a level ends (at most once a
// frame). Every other part reads and writes progress only through these properties; some setters
// clamp or announce the change on the hub, on every write, also when the value stays the same.
class PlayerProfile {
 public:
  static constexpr std::string_view DefaultName = "Player";
  static constexpr int MaxNameLength = 10;
  static constexpr std::string_view DirName = "Data";
  static constexpr std::string_view FileName = "PlayerData.dat";
  static constexpr int AppVersion = 1;

  // The start-up hook, run before the first scene loads: loads the record (or makes a new one),
  // applies the sound and vibration settings, and hooks saving to focus loss and pause. Running
  // it again starts over from the file. A file that is read but does not parse (or is too large
  // to be one) is damaged: moved aside at the first save. Anything else that cannot be read (a
  // folder, pipe or device in its place, no permission, an I/O error) is left alone, and the
  // session plays with a new record and never saves over it.
  static void Init();
  // Writes the record crash-safely. Does nothing before loading has finished or when a save
  // already happened this frame.
  static void SaveData();

  // <persistent data folder>/Data and <persistent data folder>/Data/PlayerData.dat.
  static const std::filesystem::path& DirPath();
  static const std::filesystem::path& FullPath();
  // True when this run made a new record instead of loading one.
  static bool IsFirstLaunch();
  // The surrogates the profile's serializer consults (a colour's, from `Init` on).
  static const engine::serialization::SurrogateSelector& Selector();

  // Negative values are stored as 0.
  static std::int32_t VisualLevelIndex();
  static void SetVisualLevelIndex(std::int32_t value);
  static std::int32_t VisualLocationIndex();
  static void SetVisualLocationIndex(std::int32_t value);
  static std::int32_t ActualLocationIndex();
  static void SetActualLocationIndex(std::int32_t value);
  static std::int32_t LocationLevelIndex();
  static void SetLocationLevelIndex(std::int32_t value);
  static std::int32_t PlaceInLeaderboard();
  static void SetPlaceInLeaderboard(std::int32_t value);
  static std::int32_t Killings();
  static void SetKillings(std::int32_t value);
  // Negative values are stored as 0; fires SoftCurrencyChanged with the stored value.
  static std::int64_t SoftCurrency();
  static void SetSoftCurrency(std::int64_t value);

  // Store, apply the setting, then fire the hub's signal of the same name.
  static bool VibroDisabled();
  static void SetVibroDisabled(bool value);
  static bool SoundDisabled();
  static void SetSoundDisabled(bool value);

  static Data::RateUs::RateUsData RateUsData();
  static void SetRateUsData(const Data::RateUs::RateUsData& value);
  static std::int32_t TotalSessionsPlayed();
  static void SetTotalSessionsPlayed(std::int32_t value);
  // Spelled so by the game (the record's field is `TutorialPassed`); keep both spellings.
  static bool TurorialPassed();
  static void SetTurorialPassed(bool value);
  static bool LabTutorialPassed();
  static void SetLabTutorialPassed(bool value);
  static bool FreeCombinationUsed();
  static void SetFreeCombinationUsed(bool value);
  static Data::Features::FeatureData UnlockingFeatureData();
  static void SetUnlockingFeatureData(const Data::Features::FeatureData& value);

  // Store, drop the id from NewHandsIds, then fire RightHandChanged / LeftHandChanged.
  static const std::optional<std::string>& SelectedRightHandId();
  static void SetSelectedRightHandId(std::string id);
  static const std::optional<std::string>& SelectedLeftHandId();
  static void SetSelectedLeftHandId(std::string id);

  // The live collections, made empty on first read if the record has none; change them in place.
  static StringSet& UnlockedHandIds();
  static StringSet& NewHandsIds();
  static std::vector<Data::Skins::SkinData>& SkinDatas();
  static std::vector<Data::Skins::SkinSelectionData>& SkinSelectionDatas();
  static std::vector<Data::Skins::SkinShopData>& SkinShopDatas();

  // Where loading and saving go; the machine's own file system unless a test says otherwise.
  static void UseFileSystem(engine::services::FileSystem& fileSystem);
};

}  // namespace Profile
