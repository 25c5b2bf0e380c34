#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/render/renderer.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/environment/obstacles/obstacle.h"

namespace Envirnoment {

// An exploding barrel. Its break shows the blast, hides the barrel, and hurts every damageable
// collider on `_layers` within `_explosionRadius` by `_maxDamage` (no element; each collider
// counts, so an enemy takes it once per bone in reach) and knocks the enemies reached by their
// root bone. A barrel (or any prop) broken by the blast breaks inside the same call, so chains of
// barrels go off together. Afterwards the barrel stays registered for its fade time only.
class Barrel : public Obstacle, public UpdateSys::IUpdatable {
 public:
  static constexpr std::size_t kMaxBlastColliders = 50;

  // Content fields: those of every obstacle, "_breakSound", "_renderer", "_mainCollider",
  // "_fadeoutDelay", "_fadeoutDuration", "_maxDamage", "_maxImpulse", "_maxPuppetPushForce",
  // "_explosionVFX", "_explosionRadius", "_layers".
  static void Describe(engine::assets::TypeDescription<Barrel>& d);

  float _maxDamage = 20.0f;
  float _explosionRadius = 10.0f;

  float FadeoutDuration() const noexcept { return _fadeoutDuration; }
  bool IsFading() const noexcept { return _fading; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Break() override;
  void OnDisable() override;

  // The blast: damage and pushes for everything in reach, and a haptic pulse.
  void Explode();
  void ShowExplosion();
  void PlayBreakSound() const;

  const Audio::AudioEvent* _breakSound = nullptr;
  engine::Ref<engine::physics::Collider> _mainCollider;
  engine::Ref<engine::GameObject> _explosionVFX;

 private:
  void Push(const engine::physics::Collider& collider, const engine::Vector3& center) const;
  void StartFade();

  engine::Ref<engine::render::Renderer> _renderer;
  float _fadeoutDelay = 0.8f;
  float _fadeoutDuration = 0.5f;
  float _maxImpulse = 0.5f;
  float _maxPuppetPushForce = 25.0f;
  float _fadeoutTimer = 0.0f;
  float _fadeoutStartTime = 0.0f;
  bool _fading = false;
  engine::physics::LayerMask _layers = engine::physics::Layers::DefaultQueryMask;
  std::array<engine::Ref<engine::physics::Collider>, kMaxBlastColliders> _explosionHit;
};

}  // namespace Envirnoment
