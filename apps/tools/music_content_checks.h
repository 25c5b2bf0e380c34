#pragma once

#include <set>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/diagnostic.h"

namespace spellpath_tool {

// Every scene the game plays (the main scene and every level's scene) has an entry in the music
// settings the music player reads, so that no level is silent by omission (an entry without a
// track is a deliberate silence).
class MusicContentChecks {
 public:
  explicit MusicContentChecks(std::string mainScene) { scenes_.insert(std::move(mainScene)); }

  void SeeAsset(const std::string& path, const engine::assets::Asset& asset);
  void Report(engine::assets::LoadReport& report) const;

 private:
  std::set<std::string> scenes_;  // the scenes the game plays
  std::set<std::string> listed_;  // the scenes the music settings name
  std::string settingsFile_;      // as messages show it; empty until seen
};

}  // namespace spellpath_tool
