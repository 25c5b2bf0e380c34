#pragma once

#include "engine/assets/describe.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/audio/audio_event.h"
#include "game/core/pooling/pool_element.h"
#include "game/core/pooling/pool_element_base.h"
#include "game/core/update/updatables.h"

namespace Audio {

// The pooled object one play of an event runs on (the auto pooler's audio object template: an
// object with an audio source). It holds the sound silent through the event's start delay (the
// source plays at pitch 0, which holds it at its start), follows `TimeScale` with its pitch,
// fades out on `DelayedDecommission` and, once its source has stopped, stops updating and waits
// for the auto pooler to take it back (`IsAvailable`). A looping play stays out of the pool until
// it is stopped, unless a looping time limit lets the pooler take it after that long.
class AudioObject final : public Pooling::PoolElement,
                          public Pooling::IDelayedDespawnElement,
                          public UpdateSys::IUpdatable {
 public:
  // Global audio time scale applied to every object's pitch.
  static inline float TimeScale = 1.0f;

  float LoopingDurationTimeLimit = 0.0f;
  bool UpdateRunning = false;
  bool IgnoreTimeScale = false;

  const AudioEvent* GetAudioEvent() const noexcept { return _ae; }
  void SetAudioEvent(const AudioEvent* ae);
  engine::audio::AudioSource* MimicSource() const { return _mimicSource.Get(); }
  float VolumeModifier() const noexcept { return _volumeModifier; }
  // Applies the new volume at once when an event is set.
  void SetVolumeModifier(float modifier);

  // Starts the play the event has set the source up for (see AudioEventExt).
  void Initialize(const AudioEvent& ae, bool fit, float fitDuration);
  void AddPitchModifier(float modifier) { _pitch += modifier; }
  // Stops the sound; the object then waits for the pooler.
  void Stop();
  void AttachTo(engine::Transform& parent, const engine::Vector3& position);
  void AttachTo(engine::Transform& parent, const engine::Vector3& position,
                const engine::Quaternion& rotation);
  void SetPosition(const engine::Vector3& position);
  void SetPositionRotation(const engine::Vector3& position, const engine::Quaternion& rotation);

  // One update step; whether the object stays registered.
  bool PerformUpdateLogic(float deltaTime);
  void OnSystemUpdate(float deltaTime) override;

  bool IsAvailable() const override;
  void Commission() override;
  void Decommission() override;
  void Detach() override;
  void DelayedDecommission() override;

  static void Describe(engine::assets::TypeDescription<AudioObject>& d);

 private:
  void ApplyVolume();

  const AudioEvent* _ae = nullptr;
  bool _hasAE = false;
  engine::Ref<engine::audio::AudioSource> _mimicSource;
  float _volumeModifier = 1.0f;
  float _startTime = 0.0f;
  float _pitch = 1.0f;
  float _decommissionTimeStart = 0.0f;
  float _delayBeforePlaying = 0.0f;
  bool _looping = false;
  float _initialVolume = 1.0f;
  bool _shouldDecommission = false;
  float _lerpStartVolume = 0.0f;
  bool _shouldResetTimer = false;
};

}  // namespace Audio
