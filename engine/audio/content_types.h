#pragma once

namespace engine::audio {

// Registers the sound types content files can name: the components "AudioSource" and
// "AudioListener" and the asset "AudioMixerGroup". Safe to call more than once.
void RegisterContentTypes();

}  // namespace engine::audio
