#pragma once

#include <filesystem>
#include <optional>

namespace engine::services {

// The folder where the game keeps what must outlive the process (the player's profile):
// $XDG_DATA_HOME/spellpath, else ~/.local/share/spellpath, unless overridden (--data-dir).
class DataFolder {
 public:
  static std::filesystem::path Persistent();
  static void Override(std::filesystem::path folder);
  static void ClearOverride();

  // The folder the environment names: `xdgDataHome` if it is an absolute path, else under
  // `home`; the current folder's "spellpath-data" if neither is set.
  static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home);
};

}  // namespace engine::services
