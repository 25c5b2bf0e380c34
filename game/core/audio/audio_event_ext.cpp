/*
 * Turns an event into a playing sound: an audio object is taken from the auto pooler, placed if
 * the caller asked for it, set up by the event and then started. The `PoolPlay` overloads differ
 * in how they place the object and all end in `Play`. There `Setup` has to come before
 * `Initialize`, because `Initialize` reads the pitch it finds on the source and starts it.
 */
#include "game/core/audio/audio_event_ext.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/core/pooling/auto_pooler.h"
#include "game/core/pooling/pooling_ext.h"

namespace Audio {

AudioObject* AudioEventExt::Take() {
  Pooling::AutoPooler* pooler = Pooling::PoolingExt::Auto();
  if (pooler == nullptr || pooler->AudioObjectTemplate == nullptr) {
    engine::Log::Error(
        "AudioEventExt:: no auto pooler with an audio object template; the sound is not played");
    return nullptr;
  }
  return pooler->InstantiateFromPool<AudioObject>(*pooler->AudioObjectTemplate);
}

AudioObject* AudioEventExt::Play(const AudioEvent& ae, AudioObject& ao,
                                 const PlayOptions& options) {
  // Written on each pooled play, even when it is 0, so that the limit of an object's earlier play
  // does not carry over to this one.
  ao.LoopingDurationTimeLimit = options.loopingTimeout;
  const int chosen = ae.Setup(ao, options.prevIndex);
  if (options.clipIndex != nullptr) *options.clipIndex = chosen;
  ao.Initialize(ae, options.fit, options.fitDuration);
  return &ao;
}

AudioObject* AudioEventExt::PoolPlay(const AudioEvent* ae) {
  if (ae == nullptr) return nullptr;
  AudioObject* ao = Take();
  return ao != nullptr ? Play(*ae, *ao, {}) : nullptr;
}

AudioObject* AudioEventExt::PoolPlay(const AudioEvent* ae, const engine::Vector3& position,
                                     engine::Transform* parent, const PlayOptions& options) {
  if (ae == nullptr) return nullptr;
  AudioObject* ao = Take();
  if (ao == nullptr) return nullptr;
  if (ao->IsCommissioned()) {
    // The parent comes first and the world position last, so the object ends up at `position`
    // whatever the change of parent did to its transform.
    ao->GetTransform().SetParent(parent);
    ao->SetPosition(position);
  }
  return Play(*ae, *ao, options);
}

AudioObject* AudioEventExt::PoolPlay(const AudioEvent* ae, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, engine::Transform* parent,
                                     const PlayOptions& options) {
  if (ae == nullptr) return nullptr;
  AudioObject* ao = Take();
  if (ao == nullptr) return nullptr;
  if (ao->IsCommissioned()) {
    ao->GetTransform().SetParent(parent);
    ao->SetPositionRotation(position, rotation);
  }
  return Play(*ae, *ao, options);
}

AudioObject* AudioEventExt::PoolPlay(const AudioEvent* ae, engine::Transform& parent,
                                     const PlayOptions& options) {
  // Goes through the overload without a rotation, so the parent's rotation is not copied to the
  // object here.
  return PoolPlay(ae, parent.Position(), &parent, options);
}

AudioObject* AudioEventExt::PoolPlay(const AudioEvent* ae, const engine::audio::AudioSource& at,
                                     engine::Transform* parent, bool withRotation,
                                     const PlayOptions& options) {
  // Only the place of `at` is used; its clip, volume and pitch have no effect on the new sound.
  const engine::Transform& place = at.GetTransform();
  if (withRotation) return PoolPlay(ae, place.Position(), place.Rotation(), parent, options);
  return PoolPlay(ae, place.Position(), parent, options);
}

void AudioEventExt::SetupAndPlay(AudioObject& ao, const AudioEvent& ae) {
  // Works on an object the caller already holds: no clip is excluded (-1), and the object keeps
  // the looping limit it has.
  if (engine::audio::AudioSource* source = ao.MimicSource()) ae.Setup(*source, -1);
  ao.Initialize(ae, false, 0.0f);
}

}  // namespace Audio
