#pragma once

#include "engine/math/math.h"
#include "game/core/audio/audio_event.h"
#include "game/core/audio/audio_object.h"

namespace engine {
class Transform;
}
namespace engine::audio {
class AudioSource;
}

namespace Audio {

// The optional parts of a play.
struct PlayOptions {
  // Receives the clip index the event chose (-1 when it had no choice).
  int* clipIndex = nullptr;
  // For a looping event: seconds after which the pooler may take the object back; 0 never.
  float loopingTimeout = 0.0f;
  // Stretch the pitch so that the event's clips last `fitDuration` seconds.
  bool fit = false;
  float fitDuration = 0.0f;
  // The clip index not to play again (-1 excludes none).
  int prevIndex = -1;
};

// How the whole game plays an event: takes an audio object from the auto pooler (its
// `AudioObjectTemplate`), sets its source up from the event and starts it. Returns the object,
// or null when there is nothing to play: no event (one that failed to load was reported then),
// or no auto pooler or template (logged as an error).
class AudioEventExt {
 public:
  static AudioObject* PoolPlay(const AudioEvent* ae);
  // At a world position, under `parent` if given.
  static AudioObject* PoolPlay(const AudioEvent* ae, const engine::Vector3& position,
                               engine::Transform* parent, const PlayOptions& options = {});
  static AudioObject* PoolPlay(const AudioEvent* ae, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* parent,
                               const PlayOptions& options = {});
  // Under `parent`, at its position.
  static AudioObject* PoolPlay(const AudioEvent* ae, engine::Transform& parent,
                               const PlayOptions& options = {});
  // At an existing source's position (and rotation, if `withRotation`), under `parent` if given.
  static AudioObject* PoolPlay(const AudioEvent* ae, const engine::audio::AudioSource& at,
                               engine::Transform* parent, bool withRotation,
                               const PlayOptions& options = {});

  static void SetupAndPlay(AudioObject& ao, const AudioEvent& ae);

 private:
  static AudioObject* Take();
  static AudioObject* Play(const AudioEvent& ae, AudioObject& ao, const PlayOptions& options);
};

}  // namespace Audio
