/*
 * Adds the listener to the current world's audio system while it is enabled; without a world it
 * does nothing.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine::audio {

void AudioListener::OnEnable() {
  if (AudioSystem* system = AudioSystem::Current()) system->AddListener(*this);
}

void AudioListener::OnDisable() {
  if (AudioSystem* system = AudioSystem::Current()) system->RemoveListener(*this);
}

}  // namespace engine::audio
