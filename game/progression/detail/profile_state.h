#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/subscription.h"
#include "engine/services/file_system.h"
#include "game/progression/color_surrogate.h"
#include "game/progression/player_data.h"
#include "game/progression/player_data_format.h"

namespace Profile::detail {

// PlayerProfile's static state.
struct ProfileState {
  std::filesystem::path _dirPath;
  std::filesystem::path _fullPath;
  bool IsFirstLaunch = false;
  bool _loadedPreviously = false;
  // The frame of the last save: a second save in the same frame is skipped.
  std::optional<std::int64_t> _savedThisFrame;
  // The file at _fullPath could not be read: it is moved aside before it would be overwritten.
  bool _damagedFileInPlace = false;
  PlayerData _data;
  // The serializer of every save, with the colour surrogate registered at start-up.
  Selector _selector;
  PlayerDataSerializer Bf;
  engine::services::FileSystem* fileSystem = &engine::services::RealFileSystem();
  engine::CompositeDisposable appEvents;
};

ProfileState& State();

}  // namespace Profile::detail
