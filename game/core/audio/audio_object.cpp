/*
 * Carries one play from `Initialize` through the update steps to its return to the pool.
 * `PerformUpdateLogic` does the work of a step: fade, volume, start delay, then pitch.
 * `UpdateRunning` mirrors the registration with the update system, and the code here changes the
 * two together; `IsAvailable` relies on it to tell the pooler when the play is over.
 */
#include "game/core/audio/audio_object.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/update_system.h"

namespace Audio {

using UpdateSys::UpdateSystem;

void AudioObject::SetAudioEvent(const AudioEvent* ae) {
  _ae = ae;
  _hasAE = ae != nullptr;
}

void AudioObject::SetVolumeModifier(float modifier) {
  _volumeModifier = modifier;
  if (_hasAE) ApplyVolume();
}

// Reads `_ae` without a check, so callers test `_hasAE` first. The factors multiply: a base volume
// of 0.8, an event modifier of 0.5 and an own modifier of 0.5 give 0.2.
void AudioObject::ApplyVolume() {
  if (engine::audio::AudioSource* source = _mimicSource.Get())
    source->SetVolume(_initialVolume * _ae->VolumeModifier() * _volumeModifier);
}

void AudioObject::Initialize(const AudioEvent& ae, bool fit, float fitDuration) {
  SetAudioEvent(&ae);
  _startTime = UpdateSystem::TimeTotal();
  engine::audio::AudioSource* source = _mimicSource.Get();
  const float drawnPitch = source != nullptr ? source->Pitch() : 1.0f;
  _pitch = drawnPitch;
  // With a drawn pitch of 1, six seconds of clips fitted into three give 6 / (1 * 3) = 2, double
  // speed. The checks avoid a division by zero; when one fails, the drawn pitch stays.
  if (fit && drawnPitch > 0.0f && fitDuration > 0.0f)
    _pitch = ae.TotalLength() / (drawnPitch * fitDuration);
  _looping = ae.IsLooping();
  _initialVolume = ae.SampleVolume();
  // An object that is still registered is not registered twice, and its start delay is not taken
  // from the event again.
  if (!UpdateRunning) {
    _delayBeforePlaying = ae.DelayBeforePlaying();
    UpdateSystem::StartUpdate(*this);
    UpdateRunning = true;
  }
  // Runs before `Play` so that the volume, and during a start delay the pitch of 0, are set before
  // the source sounds. Without a delay, a source not yet playing makes this step return false;
  // that result is ignored, the object stays registered and `_pitch` is applied at the next
  // update.
  PerformUpdateLogic(engine::Time::Delta());
  if (source != nullptr) source->Play();
}

bool AudioObject::PerformUpdateLogic(float deltaTime) {
  engine::audio::AudioSource* source = _mimicSource.Get();
  // A destroyed source ends the play; the pooler then takes the object back.
  if (source == nullptr || !_hasAE) return false;
  if (_shouldDecommission) {
    const float fade = _ae->FadeOutDuration();
    const float t =
        fade > 0.0f ? (UpdateSystem::TimeTotal() - _decommissionTimeStart) / fade : 1.0f;
    if (t >= 1.0f) {
      source->SetVolume(0.0f);
      // Unregisters before the object goes back to the pool. The step then returns true, so that
      // `OnSystemUpdate` does not unregister it again.
      UpdateRunning = false;
      UpdateSystem::StopUpdate(*this);
      Decommission();
      return true;
    }
    // Fades the base volume, so both modifiers still act on it. With a fade of 0.5 seconds, 0.2
    // seconds in, t is 0.4 and 60% of the starting volume is left.
    _initialVolume = _lerpStartVolume * (1.0f - std::clamp(t, 0.0f, 1.0f));
  }
  ApplyVolume();
  // A delay of 0.05 with steps of 0.02 stays silent for three steps (0.03, 0.01, -0.01 left), the
  // first being the one in `Initialize`; the fourth sets the real pitch.
  if (_delayBeforePlaying > 0.0f) {
    source->SetPitch(0.0f);
    _delayBeforePlaying -= deltaTime;
    return true;
  }
  if (!source->IsPlaying()) return false;
  source->SetPitch(_pitch * (IgnoreTimeScale ? 1.0f : TimeScale));
  return true;
}

void AudioObject::OnSystemUpdate(float deltaTime) {
  if (PerformUpdateLogic(deltaTime)) return;
  UpdateRunning = false;
  UpdateSystem::StopUpdate(*this);
}

bool AudioObject::IsAvailable() const {
  if (_looping && UpdateRunning) {
    return LoopingDurationTimeLimit > 0.0f &&
           UpdateSystem::TimeTotal() - _startTime > LoopingDurationTimeLimit;
  }
  const engine::audio::AudioSource* source = _mimicSource.Get();
  // A source that has ended does not free the object by itself; an update step must first have
  // cleared `UpdateRunning`.
  return (source == nullptr || !source->IsPlaying()) && !UpdateRunning;
}

void AudioObject::Commission() {
  _shouldResetTimer = false;
  SetVolumeModifier(1.0f);
  PoolElement::Commission();
}

void AudioObject::Decommission() {
  if (!IsCommissioned()) return;
  GetGameObject().SetActive(false);
  GetTransform().SetParent(nullptr);
  // Cleared so that the object's next play does not begin by fading out.
  _shouldDecommission = false;
  Pooling::PoolingExt::ReturnToPool(*this);
}

void AudioObject::Detach() {
  if (IsCommissioned()) GetTransform().SetParent(nullptr, true);
}

void AudioObject::DelayedDecommission() {
  if (!IsCommissioned()) return;
  _shouldDecommission = true;
  // A second call during a fade starts a new fade of full length from the volume reached so far.
  _lerpStartVolume = _initialVolume;
  _decommissionTimeStart = UpdateSystem::TimeTotal();
}

void AudioObject::Stop() {
  if (engine::audio::AudioSource* source = _mimicSource.Get()) source->Stop();
  UpdateRunning = false;
  UpdateSystem::StopUpdate(*this);
}

void AudioObject::AttachTo(engine::Transform& parent, const engine::Vector3& position) {
  GetTransform().SetParent(&parent);
  GetTransform().SetPosition(position);
}

void AudioObject::AttachTo(engine::Transform& parent, const engine::Vector3& position,
                           const engine::Quaternion& rotation) {
  GetTransform().SetParent(&parent);
  GetTransform().SetPositionAndRotation(position, rotation);
}

void AudioObject::SetPosition(const engine::Vector3& position) {
  GetTransform().SetPosition(position);
}

void AudioObject::SetPositionRotation(const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
  GetTransform().SetPositionAndRotation(position, rotation);
}

void AudioObject::Describe(engine::assets::TypeDescription<AudioObject>& d) {
  d.Field("_mimicSource", &AudioObject::_mimicSource)
      .Field("IgnoreTimeScale", &AudioObject::IgnoreTimeScale);
}

}  // namespace Audio
