#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "game/core/update/updatables.h"
#include "game/enemies/fx/enemy_fx.h"

namespace Enemies::FX {

// The looks that work every frame while they play. Each takes the frame pass from `Play` to
// `Stop` and no longer; the electricity and water looks also leave it when they are disabled.

// The enemy fading away: its renderer takes `_dissolveMaterial`, and the shader value rises from
// 0 at `Play` to 1 after `_duration` seconds of the game clock, then stays at 1 until stopped.
// A `_duration` of 0 or less jumps to the end (logged once; the validator rejects it).
class DissolveEnemyFX final : public EnemyFX, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<DissolveEnemyFX>& d);
  void Play() override;
  void Stop() override;
  void OnSystemUpdate(float deltaTime) override;
  float Duration() const noexcept { return _duration; }

 private:
  float Progress() const;

  engine::Ref<engine::render::Renderer> _renderer;
  const engine::render::Material* _dissolveMaterial = nullptr;
  std::string _shaderValueName = "_DissolveAmount";
  float _duration = 1.0f;
  engine::render::MaterialPropertyBlock _properties;
  float _timeStart = 0.0f;
  bool durationWarned_ = false;
};

// Shocks: the spark renderer blinks, its enabled state flipping every `_loopDuration` seconds,
// and the animator's flag is up.
class ElectricityEnemyFX final : public EnemyFX, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<ElectricityEnemyFX>& d);
  void Play() override;
  void Stop() override;
  void OnSystemUpdate(float deltaTime) override;

 protected:
  void OnDisable() override;

 private:
  engine::Ref<engine::render::Renderer> _renderer;
  float _loopDuration = 0.1f;
  engine::Ref<engine::anim::Animator> _animator;
  std::string _animatorParameter = "IsElectricity";
  float _timer = 0.0f;
};

// Wet: the dripping renderer's object shows, and every `_delay` seconds a puddle (a pooled
// particle effect, `_waterPoolFX`) is laid where the enemy stands, if it stands on flat ground:
// a ray down from just above this object's position, `_raycastOffset.y + _maxDistance` long on
// `_groundLayers`, must meet a surface that faces straight up.
class WaterEnemyFX final : public EnemyFX, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<WaterEnemyFX>& d);
  void Play() override;
  void Stop() override;
  void OnSystemUpdate(float deltaTime) override;
  const engine::assets::Template* PuddleTemplate() const noexcept { return _waterPoolFX; }

 protected:
  void OnDisable() override;

 private:
  void TrySpawnPuddle();

  engine::Ref<engine::render::Renderer> _renderer;
  const engine::assets::Template* _waterPoolFX = nullptr;
  float _delay = 0.8f;
  engine::physics::LayerMask _groundLayers = engine::physics::LayerMask::Of(0);
  float _maxDistance = 0.2f;
  float _timer = 0.0f;
  engine::Vector3 _raycastOffset{0.0f, 0.05f, 0.0f};
};

}  // namespace Enemies::FX
