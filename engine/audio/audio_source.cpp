/*
 * Keeps a source's playback state and moves its cursor, counted in clip frames, by game time.
 * Enabling takes a slot in the world's audio system, which calls Advance at each render and then
 * reads the state to build a voice. Starting, stopping, seeking and resuming each take a new play
 * id, which marks the cursor as set by the game; pausing and loop wraps keep the old one. Ids come
 * from the system, so the source gets none while detached.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine::audio {

void AudioSource::SetClip(ClipPtr clip) {
  // Setting the same clip again leaves playback running.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}
void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
}
void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}
void AudioSource::SetMinDistance(float distance) {
  minDistance_ = std::max(distance, 0.0f);
}
void AudioSource::SetMaxDistance(float distance) {
  maxDistance_ = std::max(distance, 0.0f);
}
void AudioSource::SetPriority(int priority) {
  priority_ = std::clamp(priority, 0, 256);
}

float AudioSource::Time() const noexcept {
  return clip_ ? static_cast<float>(cursor_ / clip_->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  SetTimeSamples(
      static_cast<std::int64_t>(std::floor(static_cast<double>(seconds) * clip_->Frequency())));
}

void AudioSource::SetTimeSamples(std::int64_t frame) {
  if (!clip_) return;
  // The end itself is a valid position: a playing source put there finishes, or wraps to 0 when
  // looping, at its next advance.
  const auto last = static_cast<std::int64_t>(clip_->Samples());
  cursor_ = static_cast<double>(std::clamp<std::int64_t>(frame, 0, last));
  NewPlayId();
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource:: cannot play on \"" + GetGameObject().Path() +
                 "\": the source is disabled or its object inactive");
    return;
  }
  // A source already playing restarts from 0. A paused or stopped one keeps its cursor, so Play
  // also resumes and honours a time set beforehand.
  if (IsPlaying()) cursor_ = 0.0;
  paused_ = false;
  playing_ = clip_ != nullptr && clip_->Samples() > 0;
  if (!playing_) return;
  if (cursor_ >= static_cast<double>(clip_->Samples())) cursor_ = 0.0;
  startFrame_ = engine::Time::FrameCount();
  NewPlayId();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  cursor_ = 0.0;
  NewPlayId();
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  NewPlayId();  // the mixer resumes from where the game holds it
}

void AudioSource::OnEnable() {
  if (AudioSystem* system = AudioSystem::Current()) {
    system_ = system;
    slot_ = system->Attach(*this);
  }
  // Runs after attaching, so that Play has a system to take its id from.
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  // Stop needs system_ for its new play id, and Detach needs the slot, so both are cleared last.
  Stop();
  if (AudioSystem* system = system_.Get()) system->Detach(slot_);
  system_ = nullptr;
  slot_ = -1;
}

void AudioSource::Advance(float unscaledDelta) {
  if (!playing_ || paused_ || !clip_) return;
  // The starting frame is sent with the cursor exactly where Play left it.
  if (startFrame_ == engine::Time::FrameCount()) return;  // started this frame
  const auto length = static_cast<double>(clip_->Samples());
  // Seconds x pitch x clip rate: 0.02 s at pitch 1.5 and 48000 Hz moves 1440 frames.
  cursor_ += static_cast<double>(unscaledDelta) * pitch_ * clip_->Frequency();
  if (cursor_ < length) return;
  if (loop_) {
    // Keeps the overshoot, even across several loops: a 1000-frame clip at 2300 goes on from 300.
    cursor_ = std::fmod(cursor_, length);
  } else {
    playing_ = false;
    cursor_ = 0.0;
  }
}

void AudioSource::Describe(assets::TypeDescription<AudioSource>& d) {
  d.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnAwake", &AudioSource::playOnAwake_)
      .Field("spatialBlend", &AudioSource::spatialBlend_)
      .Field("minDistance", &AudioSource::minDistance_)
      .Field("maxDistance", &AudioSource::maxDistance_)
      .Field("priority", &AudioSource::priority_)
      .Field("outputAudioMixerGroup", &AudioSource::group_);
}

void AudioSource::NewPlayId() {
  if (AudioSystem* system = system_.Get()) playId_ = system->NextPlayId();
}

}  // namespace engine::audio
