/*
 * Makes its object follow another transform in the late update pass. The registration for that
 * pass depends on the target: it begins once the component is enabled and has one, and ends on
 * disable or when the target is gone. `AudioSyncTarget` hands its own transform to the current
 * `AudioSync` when it is enabled.
 */
#include "game/core/audio/audio_sync.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "game/core/update/update_system.h"

namespace Audio {

void AudioSync::OnEnable() {
  Transform = _syncToTransform;
  if (_syncToTransform) UpdateSys::UpdateSystem::StartLateUpdate(*this);
}

void AudioSync::OnDisable() {
  UpdateSys::UpdateSystem::StopLateUpdate(*this);
}

void AudioSync::Start() {
  engine::World* world = engine::World::Current();
  if (world != nullptr && world->FindFirstActive<engine::audio::AudioListener>() == nullptr)
    GetGameObject().AddComponent<engine::audio::AudioListener>();
}

void AudioSync::SetSyncToTransform(engine::Transform* target) {
  // A null target needs no unregistering here, as the next late pass finds it missing and stops
  // itself.
  _syncToTransform = target;
  if (target != nullptr && IsActiveAndEnabled()) UpdateSys::UpdateSystem::StartLateUpdate(*this);
}

void AudioSync::OnSystemLateUpdate(float) {
  const engine::Transform* followed = _syncToTransform.Get();
  if (followed == nullptr) {
    UpdateSys::UpdateSystem::StopLateUpdate(*this);
    return;
  }
  GetTransform().SetPositionAndRotation(followed->Position(), followed->Rotation());
}

void AudioSync::Describe(engine::assets::TypeDescription<AudioSync>& d) {
  d.Field("_syncToTransform", &AudioSync::_syncToTransform);
}

void AudioSyncTarget::OnEnable() {
  if (AudioSync* sync = AudioSync::Instance()) sync->SetSyncToTransform(&GetTransform());
}

}  // namespace Audio
