#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/voice.h"
#include "engine/core/ref.h"
#include "engine/core/trackable.h"
#include "engine/core/world_system.h"
#include "engine/math/math.h"

namespace engine::audio {

class AudioListener;
class AudioSource;

// The world's sound: every enabled source and listener, and the device they are heard through.
// At each frame's render point it advances the playing sources (see AudioSource), works out each
// one's left and right gain (volume x the listener's global volume x its output group, and for
// placed sounds the distance attenuation and panning) and hands the voices to the device.
//
// A world gets one on first use, with a null device (`Current`); the window backend adds one with
// the sound card first.
class AudioSystem final : public WorldSystem, public Trackable {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  ~AudioSystem() override;

  // The current world's system, made with a null device if it has none; null without a world.
  static AudioSystem* Current();

  AudioDevice& Device() noexcept { return *device_; }
  void Render() override;

  // Left and right gain of a placed sound at `distance` from the listener, `side` being the
  // cosine of its direction with the listener's right (-1 left .. 1 right), for a source's
  // spatial blend and distances.
  static std::pair<float, float> PlacedGains(float blend, float distance, float side,
                                             float minDistance, float maxDistance);

 private:
  friend class AudioListener;
  friend class AudioSource;

  struct Slot {
    Ref<AudioSource> source;
    ClipPtr held;  // the clip the device was last sent for this slot
  };

  int Attach(AudioSource& source);
  void Detach(int slot);
  std::uint64_t NextPlayId() noexcept { return ++playIds_; }
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);
  void Hold(Slot& slot, const ClipPtr& clip);
  Voice VoiceOf(const AudioSource& source, const Vector3& ear, const Vector3& right) const;

  std::unique_ptr<AudioDevice> device_;
  std::vector<Slot> slots_;
  std::vector<int> freeSlots_;
  std::vector<Voice> voices_;
  std::vector<Ref<AudioListener>> listeners_;
  // Clips no longer sent, each with the first snapshot without it; freed once the device is past.
  std::vector<std::pair<std::uint64_t, ClipPtr>> retired_;
  std::uint64_t next_ = 1;  // the number of the next snapshot
  std::uint64_t playIds_ = 0;
};

}  // namespace engine::audio
