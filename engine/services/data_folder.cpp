/*
 * Works out the data folder afresh on each call: an override wins, otherwise the environment is
 * read again. It only builds paths and creates nothing on disk.
 */
#include "engine/services/data_folder.h"

#include <cstdlib>

namespace engine::services {

namespace {
// A local static is built on first use, so it is ready even for callers that run during static
// initialization.
std::optional<std::filesystem::path>& OverrideFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}
}  // namespace

std::filesystem::path DataFolder::FromEnvironment(const char* xdgDataHome, const char* home) {
  // A relative XDG_DATA_HOME is not valid and is ignored.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    return std::filesystem::path(xdgDataHome) / "spellpath";
  }
  // An empty HOME counts as unset; it would otherwise give the relative path
  // ".local/share/spellpath".
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "spellpath";
  }
  return std::filesystem::current_path() / "spellpath-data";
}

std::filesystem::path DataFolder::Persistent() {
  if (OverrideFolder()) return *OverrideFolder();
  return FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void DataFolder::Override(std::filesystem::path folder) {
  OverrideFolder() = std::move(folder);
}

void DataFolder::ClearOverride() {
  OverrideFolder().reset();
}

}  // namespace engine::services
