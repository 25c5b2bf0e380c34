/*
 * Collects enabled sources into slots and turns them into a snapshot of voices for the device once
 * per render. Each slot index names both a source and its voice, and freed indices are reused.
 * Voices carry raw clip pointers, so the slot's held reference keeps each clip alive, and a
 * replaced clip waits in retired_ until the device is done with the snapshots naming it. Within a
 * frame the order is advance, hold, build the voice, submit, then free.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/listener.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::audio {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
  slots_.reserve(kUsualVoices);
  voices_.reserve(kUsualVoices);
  freeSlots_.reserve(kUsualVoices);
  retired_.reserve(kUsualVoices);
}

AudioSystem::~AudioSystem() {
  ReleaseHandles();
  device_.reset();  // the device stops reading voices before the clips they name go
}

AudioSystem* AudioSystem::Current() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  if (auto* system = world->GetSystem<AudioSystem>()) return system;
  return &world->AddSystem(std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>()));
}

int AudioSystem::Attach(AudioSource& source) {
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    // Both arrays grow together, so that an index stays valid in each.
    slot = static_cast<int>(slots_.size());
    slots_.emplace_back();
    voices_.emplace_back();
  }
  slots_[static_cast<std::size_t>(slot)].source = source;
  return slot;
}

void AudioSystem::Detach(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size()) return;
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  s.source = nullptr;
  // Retires the clip instead of freeing it, since the device may still be reading a snapshot that
  // names it.
  Hold(s, nullptr);
  // The freed index is still part of what is submitted, so it has to become a blank voice or the
  // old one would be sent again.
  voices_[static_cast<std::size_t>(slot)] = Voice{};
  freeSlots_.push_back(slot);
}

void AudioSystem::AddListener(AudioListener& listener) {
  listeners_.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  // Dead references go too. The rest keep their order, so the front stays the earliest enabled
  // listener.
  std::erase_if(listeners_, [&](const Ref<AudioListener>& l) { return !l || l == &listener; });
}

void AudioSystem::Hold(Slot& slot, const ClipPtr& clip) {
  if (slot.held == clip) return;
  // next_ is the first snapshot without this clip, both during Render and between frames.
  if (slot.held) retired_.emplace_back(next_, std::move(slot.held));
  slot.held = clip;
}

std::pair<float, float> AudioSystem::PlacedGains(float blend, float distance, float side,
                                                 float minDistance, float maxDistance) {
  // The floor avoids dividing zero by zero at minimum distance 0. A maximum below the minimum is
  // raised to it, as clamp needs ordered bounds.
  const float near = std::max(minDistance, 1e-4f);
  const float clamped = std::clamp(distance, near, std::max(near, maxDistance));
  const float attenuation = near / clamped;
  // Only the ear away from the sound is lowered. With blend 1, distance 4, minimum 1 and side 0.5,
  // attenuation is 0.25 and the gains are 0.125 left and 0.25 right.
  const float left = std::min(1.0f, 1.0f - side);
  const float right = std::min(1.0f, 1.0f + side);
  const float flat = 1.0f - blend;
  return {flat + blend * attenuation * left, flat + blend * attenuation * right};
}

Voice AudioSystem::VoiceOf(const AudioSource& source, const Vector3& ear,
                           const Vector3& right) const {
  Voice v;
  const AudioClip* clip = source.clip_.get();
  v.clip = clip;
  v.playId = source.playId_;
  v.cursor = source.cursor_;
  v.loop = source.loop_;
  v.playing = source.IsPlaying();
  // Clip frames per output frame: a 24000 Hz clip at pitch 1 on a 48000 Hz device steps by 0.5.
  if (clip != nullptr)
    v.step = static_cast<double>(source.pitch_) * clip->Frequency() / device_->SampleRate();
  float volume = source.volume_ * Listener::Volume();
  if (source.group_ != nullptr) volume *= source.group_->Volume;
  float left = 1.0f;
  float rightGain = 1.0f;
  if (source.spatialBlend_ > 0.0f) {
    const Vector3 offset = source.GetTransform().Position() - ear;
    const float distance = glm::length(offset);
    // A source at the listener's own position has no direction, so it is centred.
    const float side = distance > 1e-5f ? glm::dot(offset / distance, right) : 0.0f;
    std::tie(left, rightGain) =
        PlacedGains(source.spatialBlend_, distance, side, source.minDistance_, source.maxDistance_);
  }
  v.gainLeft = volume * left;
  v.gainRight = volume * rightGain;
  return v;
}

void AudioSystem::Render() {
  const float delta = Time::UnscaledDelta();
  Vector3 ear{0.0f};
  Vector3 right = Axis::Right;
  std::erase_if(listeners_, [](const Ref<AudioListener>& l) { return !l; });
  if (!listeners_.empty()) {
    const Transform& t = listeners_.front()->GetTransform();
    ear = t.Position();
    right = t.Right();
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    AudioSource* source = slot.source.Get();
    if (source == nullptr) continue;
    // Advancing first means a clip that ends in this frame is already sent as not playing.
    source->Advance(delta);
    Hold(slot, source->clip_);
    voices_[i] = VoiceOf(*source, ear, right);
  }
  device_->Submit(voices_, next_);
  ++next_;
  const std::uint64_t released = device_->ReleasedBefore();
  // A clip retired at 8 was last named by snapshot 7, so it can go once the device reports 8.
  std::erase_if(retired_, [released](const auto& r) { return r.first <= released; });
}

}  // namespace engine::audio
