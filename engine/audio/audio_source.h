#pragma once

#include <cstdint>

#include "engine/assets/describe.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/clip_field.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::audio {

class AudioSystem;

// Plays a clip from its object's position.
//
// Playback time is kept here, on the game thread, by the world's audio system, the same with
// every device: at the end of each frame (after rendering) a playing source's cursor advances by
// the frame's unscaled delta times its pitch, from the frame after the one in which it started.
// Pitch 0 holds the cursor where it is (a source can be started silent and held). A clip it does
// not loop ends when the cursor reaches the clip's length, that is after length / pitch seconds:
// from that frame on `IsPlaying` is false and the cursor is back at 0. Looping wraps instead.
//
// Disabling the source or deactivating its object stops it. Playing a source that is not active
// and enabled is refused with a warning. A source without a clip (or with an empty one) plays
// nothing and reports not playing at once.
class AudioSource final : public Component {
 public:
  static constexpr float kMaxPitch = 3.0f;

  const ClipPtr& Clip() const noexcept { return clip_; }
  // Changing the clip stops the source.
  void SetClip(ClipPtr clip);

  // Clamped to [0, 1].
  float Volume() const noexcept { return volume_; }
  void SetVolume(float volume);
  // Clamped to [0, kMaxPitch].
  float Pitch() const noexcept { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const noexcept { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0 is heard the same everywhere, 1 is placed in the world and fades with distance from the
  // listener; clamped to [0, 1].
  float SpatialBlend() const noexcept { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  // Within `MinDistance` a placed sound is at full volume; beyond, it falls as MinDistance /
  // distance, down to its level at `MaxDistance`.
  float MinDistance() const noexcept { return minDistance_; }
  void SetMinDistance(float distance);
  float MaxDistance() const noexcept { return maxDistance_; }
  void SetMaxDistance(float distance);
  // 0 (most important) to 256; kept for the content, every source is mixed.
  int Priority() const noexcept { return priority_; }
  void SetPriority(int priority);
  const AudioMixerGroup* OutputGroup() const noexcept { return group_; }
  void SetOutputGroup(const AudioMixerGroup* group) { group_ = group; }
  // Starts playing when the source is enabled, if it has a clip. On by default.
  bool PlayOnAwake() const noexcept { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Play position in seconds and in sample frames of the clip. Setting it moves a playing
  // source there; outside the clip it is clamped.
  float Time() const noexcept;
  void SetTime(float seconds);
  std::int64_t TimeSamples() const noexcept { return static_cast<std::int64_t>(cursor_); }
  void SetTimeSamples(std::int64_t frame);

  // Playing and not paused.
  bool IsPlaying() const noexcept { return playing_ && !paused_; }

  // Content fields: "clip" (a sound file), "volume", "pitch", "loop", "playOnAwake",
  // "spatialBlend", "minDistance", "maxDistance", "priority", "outputAudioMixerGroup".
  static void Describe(assets::TypeDescription<AudioSource>& d);
  // From the current position (0 unless it was set since the last stop).
  void Play();
  void Stop();
  // Holds the position; `UnPause` (or `Play`) goes on from it.
  void Pause();
  void UnPause();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  // Moves the cursor on by one frame's time; called by the audio system.
  void Advance(float unscaledDelta);
  void NewPlayId();

  ClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  int priority_ = 128;
  const AudioMixerGroup* group_ = nullptr;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  double cursor_ = 0.0;
  std::int64_t startFrame_ = -1;
  std::uint64_t playId_ = 0;
  int slot_ = -1;
  Ref<AudioSystem> system_;
};

}  // namespace engine::audio
