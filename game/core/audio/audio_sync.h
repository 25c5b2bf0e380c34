#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/core/update/updatables.h"
#include "game/core/utility/singleton.h"

namespace Audio {

// Keeps the audio listener on a chosen transform: each late pass it copies that transform's
// world position and rotation onto its own object (which holds the listener). When it starts it
// makes sure the scenes have a listener, adding one to its own object if none is found. When
// enabled it publishes the followed transform as `AudioSync::Transform`, where sounds attach.
class AudioSync : public Utility::Singleton<AudioSync>, public UpdateSys::ILateUpdatable {
 public:
  static inline engine::Ref<engine::Transform> Transform;

  engine::Transform* SyncToTransform() const { return _syncToTransform.Get(); }
  // Follows `target` from the next late pass (if enabled).
  void SetSyncToTransform(engine::Transform* target);
  void OnSystemLateUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<AudioSync>& d);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Ref<engine::Transform> _syncToTransform;
};

// Marks the transform the listener should follow: when enabled it becomes the followed transform
// of the scenes' `AudioSync`, if there is one.
class AudioSyncTarget : public engine::Component {
 protected:
  void OnEnable() override;
};

}  // namespace Audio
