/*
 * Collects the scenes that levels use and the scenes that the music settings list, then reports
 * those without an entry. The comparison waits for Report because levels and settings can be shown
 * in either order.
 */
#include "apps/tools/music_content_checks.h"

#include "game/core/audio/music_player.h"
#include "game/core/audio/music_settings.h"
#include "game/level/data/level_data.h"

namespace spellpath_tool {

void MusicContentChecks::SeeAsset(const std::string& path, const engine::assets::Asset& asset) {
  if (const auto* level = dynamic_cast<const Data::Levels::LevelData*>(&asset)) {
    if (!level->SceneName().empty()) scenes_.insert(level->SceneName());
  } else if (const auto* music = dynamic_cast<const Audio::Music::MusicSettings*>(&asset)) {
    // The player's constant has no file ending, so ".json" is added before comparing with the
    // asset's path.
    if (asset.AssetPath() != std::string(Audio::Music::MusicPlayer::MusicSettingsPath) + ".json")
      return;  // not the settings the music player reads
    settingsFile_ = path;
    for (const auto& entry : music->MusicSceneList)
      listed_.insert(entry.SceneId);
  }
}

void MusicContentChecks::Report(engine::assets::LoadReport& report) const {
  if (settingsFile_.empty()) return;  // the music player reports missing settings itself
  // The set holds a scene once, so several levels sharing one scene give a single message.
  for (const std::string& scene : scenes_) {
    if (listed_.contains(scene)) continue;
    engine::assets::Diagnostic d;
    d.file = settingsFile_;
    d.field = "MusicSceneList";
    d.message = "the scene \"" + scene + "\" has no music entry";
    d.hint = "add {\"SceneId\": \"" + scene + "\", \"MusicTrack\": ...} (null for silence)";
    report.Add(std::move(d));
  }
}

}  // namespace spellpath_tool
