// Writes every sound of the game as a WAV file under the given folder (music loops too; they are
// then encoded as Ogg Vorbis, see assets/audio/README.md).
#include <filesystem>
#include <iostream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/wav_writer.h"
#include "tools/soundgen/recipes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: spellpath-soundgen OUTPUT_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  int failures = 0;
  for (soundgen::Sound& sound : soundgen::AllSounds()) {
    const std::filesystem::path file = out / (sound.path + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::vector<float> samples;
    const std::size_t frames = sound.channels.front().size();
    for (std::size_t i = 0; i < frames; ++i) {
      for (const soundgen::Buffer& channel : sound.channels)
        samples.push_back(channel[i]);
    }
    const engine::audio::AudioClip clip(sound.path, soundgen::kRate,
                                        static_cast<int>(sound.channels.size()), samples);
    if (!engine::audio::WriteWav(clip, file.string())) {
      ++failures;
      continue;
    }
    std::cout << file.string() << (sound.music ? " music" : "") << "\n";
  }
  return failures == 0 ? 0 : 1;
}
