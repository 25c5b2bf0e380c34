/*
 * Enters the audio components and the mixer group asset in the global type registry; content
 * refers to these strings, so changing one breaks existing content.
 */
#include "engine/audio/content_types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"

namespace engine::audio {

void RegisterContentTypes() {
  auto& registry = assets::TypeRegistry::Global();
  registry.AddComponent<AudioSource>("AudioSource");
  registry.AddComponent<AudioListener>("AudioListener");
  registry.AddAsset<AudioMixerGroup>("AudioMixerGroup");
}

}  // namespace engine::audio
