/*
 * Links the type names used in content to the classes behind them. A new audio asset or component
 * has to be added here before content can name it, and the strings must stay as they are when a
 * class is renamed.
 */
#include "game/core/audio/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/content_types.h"
#include "game/core/audio/audio_object.h"
#include "game/core/audio/audio_sync.h"
#include "game/core/audio/loop_sound_player.h"
#include "game/core/audio/music_player.h"
#include "game/core/audio/music_settings.h"
#include "game/core/audio/play_sound.h"
#include "game/core/audio/simple_audio_event.h"

namespace Audio {

void RegisterContentTypes() {
  engine::audio::RegisterContentTypes();
  auto& registry = engine::assets::TypeRegistry::Global();
  // The concrete event is registered and not `AudioEvent`, which is abstract and cannot be
  // created.
  registry.AddAsset<Events::SimpleAudioEvent>("SimpleAudioEvent");
  registry.AddAsset<Music::MusicSettings>("MusicSettings");
  registry.AddComponent<AudioObject>("AudioObject");
  registry.AddComponent<AudioSync>("AudioSync");
  registry.AddComponent<AudioSyncTarget>("AudioSyncTarget");
  registry.AddComponent<PlaySound>("PlaySound");
  registry.AddComponent<Sounds::LoopSoundPlayer>("LoopSoundPlayer");
  registry.AddComponent<Music::MusicPlayer>("MusicPlayer");
}

}  // namespace Audio
