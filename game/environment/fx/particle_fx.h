#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/render/particle_system.h"
#include "game/core/update/updatables.h"
#include "game/objects/tracked_pool_element.h"

namespace FX {

// A pooled one-shot particle effect (a puddle, a splash, sparks). Taken from its pool it starts
// its systems afresh; with `_disappear` it returns itself after `_lifeTime` seconds of the frame
// pass, otherwise it stays out until someone decommissions it (or the level is cleaned up).
class ParticleFX final : public Levels::TrackedPoolElement, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<ParticleFX>& d);

  engine::Transform& Transform() const { return GetTransform(); }
  void SetPosition(const engine::Vector3& position);
  // Keeps the world position.
  void SetParent(engine::Transform* parent);
  // Clears and plays every system.
  void Restart();
  void Play();
  void Stop();

  void OnSystemUpdate(float deltaTime) override;

  float TimeLeft() const noexcept { return _timeLeft; }

 protected:
  void OnCommission() override;
  void OnDisable() override;

 private:
  bool _disappear = true;
  float _lifeTime = 2.0f;
  std::vector<engine::Ref<engine::render::ParticleSystem>> _particleSystems;
  float _timeLeft = 0.0f;
};

}  // namespace FX
