#include <string>

#include "engine/audio/listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/app_events.h"
#include "engine/services/data_folder.h"
#include "engine/services/haptics.h"
#include "engine/services/safe_save.h"
#include "game/progression/detail/profile_state.h"
#include "game/progression/player_data_format.h"
#include "game/progression/player_profile.h"

namespace Profile {

using detail::State;

namespace {

void ApplyAudioAndVibration(const PlayerData& data) {
  engine::audio::Listener::SetVolume(data.SoundDisabled ? 0.0f : 1.0f);
  engine::services::Haptics::SetDisabled(data.VibroDisabled);
}

void StartNewRecord(detail::ProfileState& state) {
  state._data = PlayerData{};
  state.IsFirstLaunch = true;
}

void KeepFileAsItIs(detail::ProfileState& state, const std::string& why) {
  engine::Log::Warning("PlayerProfile:: " + why +
                       "; it is left as it is, and this session plays with a new profile that "
                       "is not saved");
  StartNewRecord(state);
  state._saveBlocked = true;
}

void Load(detail::ProfileState& state) {
  using engine::services::ReadOutcome;
  engine::services::FileSystem& fs = *state.fileSystem;
  const std::size_t limit = MaxPlayerDataBytes();
  std::vector<std::uint8_t> bytes;
  std::filesystem::path source = state._fullPath;
  engine::services::ReadStatus read = fs.ReadFile(source, limit, bytes);
  if (read.outcome == ReadOutcome::Missing) {
    // Earlier builds joined the folder and file names without separators; such a file is read
    // once, and saving goes to the joined path from then on.
    source = engine::services::DataFolder::Persistent().string() +
             std::string(PlayerProfile::DirName) + std::string(PlayerProfile::FileName);
    read = fs.ReadFile(source, limit, bytes);
  }
  switch (read.outcome) {
    case ReadOutcome::Missing:
      StartNewRecord(state);
      return;
    case ReadOutcome::NotRegular:
    case ReadOutcome::Failed:
      // Not damage: nothing was read, so nothing is known to be wrong with what is there.
      KeepFileAsItIs(state, "Could not load player data: " + read.error);
      return;
    case ReadOutcome::TooLarge:  // a regular file no profile can be: damage, as unreadable bytes
    case ReadOutcome::Read:
      break;
  }
  std::string damage = read.error;
  if (read) {
    auto record = DeserializePlayerData(bytes);
    if (record) {
      state._data = std::move(record.Value());
      if (source != state._fullPath) {
        engine::Log::Info("PlayerProfile:: Read the player data from " + source.string() +
                          "; it is saved to " + state._fullPath.string() + " from now on");
      }
      return;
    }
    damage = record.Detail().ToString() + " in " + source.string();
  }
  engine::Log::Warning("PlayerProfile:: Failed to load player data (" + damage +
                       "). Using new instance");
  StartNewRecord(state);
  state._damagedFileInPlace = source == state._fullPath;
}

// Moves a file that could not be read out of the way of the first save, replacing an older one
// moved aside before, so that its progress can still be recovered by hand.
engine::services::IoStatus MoveDamagedFileAside(detail::ProfileState& state) {
  std::filesystem::path aside = state._fullPath;
  aside += ".damaged";
  auto status = state.fileSystem->Rename(state._fullPath, aside);
  if (!status) return {"could not move the damaged file aside: " + status.error};
  state._damagedFileInPlace = false;
  engine::Log::Warning("PlayerProfile:: Moved the damaged player data file to " + aside.string());
  return status;
}

}  // namespace

void PlayerProfile::Init() {
  detail::ProfileState& state = State();
  state.appEvents = engine::CompositeDisposable();
  state._loadedPreviously = false;
  state._savedThisFrame.reset();
  state._damagedFileInPlace = false;
  state._saveBlocked = false;
  state.IsFirstLaunch = false;
  state.Selector = {};
  state.Selector.AddSurrogate(state.ColorSurrogate,
                              engine::serialization::StreamingContextStates::All);
  state.Bf.SetSurrogateSelector(&state.Selector);
  state._dirPath = engine::services::DataFolder::Persistent() / DirName;
  state._fullPath = state._dirPath / FileName;

  Load(state);
  ApplyAudioAndVibration(state._data);
  if (state._data.Version != AppVersion) state._data.Version = AppVersion;
  state._loadedPreviously = true;

  state.appEvents.Add(engine::services::AppEvents::FocusChanged.Subscribe([](bool hasFocus) {
    if (!hasFocus) SaveData();
  }));
  state.appEvents.Add(engine::services::AppEvents::PauseChanged.Subscribe([](bool paused) {
    if (paused) SaveData();
  }));
}

void PlayerProfile::SaveData() {
  detail::ProfileState& state = State();
  // The start-up hook runs before the world exists, so no per-frame routine can clear a flag:
  // the frame number tells a new frame instead.
  if (!state._loadedPreviously || state._saveBlocked ||
      state._savedThisFrame == engine::Time::FrameCount())
    return;
  engine::services::IoStatus status;
  if (state._damagedFileInPlace) status = MoveDamagedFileAside(state);
  if (status) {
    std::vector<std::uint8_t> bytes;
    state.Bf.Serialize(state._data, bytes);
    status = engine::services::SaveFileAtomically(*state.fileSystem, state._fullPath, bytes);
  }
  if (!status) engine::Log::Warning("PlayerProfile:: Failed to save player data: " + status.error);
  state._savedThisFrame = engine::Time::FrameCount();
}

}  // namespace Profile
