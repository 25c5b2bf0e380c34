#include "game/progression/player_profile.h"

#include <algorithm>

#include "engine/audio/listener.h"
#include "engine/services/haptics.h"
#include "game/core/hub/hub.h"
#include "game/core/signals/signal_ext.h"
#include "game/progression/detail/profile_state.h"

namespace Profile {

using detail::State;
using SignalsFramework::SignalExt;

namespace {

// Shares its name with the Data namespace. A name before :: is looked up only among namespaces and
// types, so Data::Hub still finds the namespace.
PlayerData& Data() {
  return State()._data;
}

template <class T>
T& Created(std::optional<T>& collection) {
  // Even a read through this changes what is saved: a collection that would be written as null
  // becomes an empty one. The reference is good until the record is replaced, so fetch it again
  // after Init.
  if (!collection) collection.emplace();
  return *collection;
}

}  // namespace

namespace detail {
// Made on first use, so it is ready even for code that runs during static initialization.
ProfileState& State() {
  static ProfileState state;
  return state;
}
}  // namespace detail

const std::filesystem::path& PlayerProfile::DirPath() {
  return State()._dirPath;
}
const std::filesystem::path& PlayerProfile::FullPath() {
  return State()._fullPath;
}
bool PlayerProfile::IsFirstLaunch() {
  return State().IsFirstLaunch;
}
const engine::serialization::SurrogateSelector& PlayerProfile::Selector() {
  return State().Selector;
}

std::int32_t PlayerProfile::VisualLevelIndex() {
  return Data().VisualLevelIndex;
}
void PlayerProfile::SetVisualLevelIndex(std::int32_t value) {
  // A negative index becomes 0, so -3 is stored as 0; there is no upper limit here.
  Data().VisualLevelIndex = std::max(value, 0);
}
std::int32_t PlayerProfile::VisualLocationIndex() {
  return Data().VisualLocationIndex;
}
void PlayerProfile::SetVisualLocationIndex(std::int32_t value) {
  Data().VisualLocationIndex = std::max(value, 0);
}
std::int32_t PlayerProfile::ActualLocationIndex() {
  return Data().ActualLocationIndex;
}
void PlayerProfile::SetActualLocationIndex(std::int32_t value) {
  Data().ActualLocationIndex = std::max(value, 0);
}
std::int32_t PlayerProfile::LocationLevelIndex() {
  return Data().LocationLevelIndex;
}
void PlayerProfile::SetLocationLevelIndex(std::int32_t value) {
  Data().LocationLevelIndex = std::max(value, 0);
}
std::int32_t PlayerProfile::PlaceInLeaderboard() {
  return Data().PlaceInLeaderboard;
}
void PlayerProfile::SetPlaceInLeaderboard(std::int32_t value) {
  Data().PlaceInLeaderboard = std::max(value, 0);
}
std::int32_t PlayerProfile::Killings() {
  return Data().Killings;
}
void PlayerProfile::SetKillings(std::int32_t value) {
  Data().Killings = std::max(value, 0);
}

std::int64_t PlayerProfile::SoftCurrency() {
  return Data().SoftCurrency;
}
void PlayerProfile::SetSoftCurrency(std::int64_t value) {
  // The template argument is needed because the literal 0 is an int and std::max wants both sides
  // of one type.
  Data().SoftCurrency = std::max<std::int64_t>(value, 0);
  // Sends what was stored, not what was passed: setting -50 announces 0. It fires even if the
  // amount did not change.
  SignalExt::Fire(Data::Hub::SoftCurrencyChanged, Data().SoftCurrency);
}

bool PlayerProfile::VibroDisabled() {
  return Data().VibroDisabled;
}
void PlayerProfile::SetVibroDisabled(bool value) {
  Data().VibroDisabled = value;
  // Applied before the signal, so listeners find the device setting already in force.
  engine::services::Haptics::SetDisabled(value);
  SignalExt::Fire(Data::Hub::VibroDisabled, value);
}
bool PlayerProfile::SoundDisabled() {
  return Data().SoundDisabled;
}
void PlayerProfile::SetSoundDisabled(bool value) {
  Data().SoundDisabled = value;
  // The flag is inverted into a volume, full or silent. Init maps the loaded flag the same way, so
  // the two must agree.
  engine::audio::Listener::SetVolume(value ? 0.0f : 1.0f);
  SignalExt::Fire(Data::Hub::SoundDisabled, value);
}

Data::RateUs::RateUsData PlayerProfile::RateUsData() {
  // Returns a copy; changes to it reach the record only through the setter.
  return Data().RateUsData;
}
void PlayerProfile::SetRateUsData(const Data::RateUs::RateUsData& value) {
  Data().RateUsData = value;
}
std::int32_t PlayerProfile::TotalSessionsPlayed() {
  return Data().TotalSessionsPlayed;
}
void PlayerProfile::SetTotalSessionsPlayed(std::int32_t value) {
  // Stored as given, without the lower bound the index setters apply.
  Data().TotalSessionsPlayed = value;
}
bool PlayerProfile::TurorialPassed() {
  return Data().TutorialPassed;
}
void PlayerProfile::SetTurorialPassed(bool value) {
  Data().TutorialPassed = value;
}
bool PlayerProfile::LabTutorialPassed() {
  return Data().LabTutorialPassed;
}
void PlayerProfile::SetLabTutorialPassed(bool value) {
  Data().LabTutorialPassed = value;
}
bool PlayerProfile::FreeCombinationUsed() {
  return Data().FreeCombinationUsed;
}
void PlayerProfile::SetFreeCombinationUsed(bool value) {
  Data().FreeCombinationUsed = value;
}
Data::Features::FeatureData PlayerProfile::UnlockingFeatureData() {
  return Data().UnlockingFeatureData;
}
void PlayerProfile::SetUnlockingFeatureData(const Data::Features::FeatureData& value) {
  Data().UnlockingFeatureData = value;
}

const std::optional<std::string>& PlayerProfile::SelectedRightHandId() {
  return Data().SelectedRightHandId;
}
void PlayerProfile::SetSelectedRightHandId(std::string id) {
  // Tests the optional directly, since NewHandsIds() would create an empty set just to remove from
  // it. The id is a by-value copy, so it survives even if the caller passed the set's own string.
  if (Data().NewHandsIds) Data().NewHandsIds->Remove(id);
  Data().SelectedRightHandId = id;
  // By now the id is both selected and no longer new, so a listener sees the two changes together.
  SignalExt::Fire(Data::Hub::RightHandChanged, id);
}
const std::optional<std::string>& PlayerProfile::SelectedLeftHandId() {
  return Data().SelectedLeftHandId;
}
void PlayerProfile::SetSelectedLeftHandId(std::string id) {
  if (Data().NewHandsIds) Data().NewHandsIds->Remove(id);
  Data().SelectedLeftHandId = id;
  SignalExt::Fire(Data::Hub::LeftHandChanged, id);
}

StringSet& PlayerProfile::UnlockedHandIds() {
  // Handed out for changes in place, which fire no signal. Adding to the vectors below can move
  // their elements, so don't keep pointers into them.
  return Created(Data().UnlockedHandsIds);
}
StringSet& PlayerProfile::NewHandsIds() {
  return Created(Data().NewHandsIds);
}
std::vector<Data::Skins::SkinData>& PlayerProfile::SkinDatas() {
  return Created(Data().SkinDatas);
}
std::vector<Data::Skins::SkinSelectionData>& PlayerProfile::SkinSelectionDatas() {
  return Created(Data().SkinSelectionDatas);
}
std::vector<Data::Skins::SkinShopData>& PlayerProfile::SkinShopDatas() {
  return Created(Data().SkinShopDatas);
}

void PlayerProfile::UseFileSystem(engine::services::FileSystem& fileSystem) {
  // Only the address is kept, so the object must outlive its use. Call this before Init for
  // loading to go through it; later saves use it as well.
  State().fileSystem = &fileSystem;
}

}  // namespace Profile
