#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/enemies/fx/enemy_fx.h"

namespace Enemies::FX {

// The looks a condition switches on when it comes and off when it goes. Each sets an animator
// flag of its own where it has one; an unset animator or renderer is skipped.

// A dark aura: only the animator's flag.
class DarkEnergyEnemyFX final : public EnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<DarkEnergyEnemyFX>& d);
  void Play() override;
  void Stop() override;

 private:
  engine::Ref<engine::anim::Animator> _animator;
  std::string _animatorParameter = "IsDarkEnergy";
};

// Flames: the fire renderer's object and its particles; stopping pauses and clears them.
class FireEnemyFX final : public EnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<FireEnemyFX>& d);
  void Play() override;
  void Stop() override;

 private:
  engine::Ref<engine::render::Renderer> _renderer;
  engine::Ref<engine::render::ParticleSystem> _particleSystem;
  engine::Ref<engine::anim::Animator> _animator;
  std::string _animatorParameter = "IsFire";
};

// The green beam's hold: this object and the animator's flag.
class GreenBeamEnemyFX final : public EnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<GreenBeamEnemyFX>& d);
  void Play() override;
  void Stop() override;

 private:
  engine::Ref<engine::anim::Animator> _animator;
  std::string _animatorParameter = "IsGreenBeam";
};

// A glow: the light renderer's object.
class LightEnemyFX final : public EnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<LightEnemyFX>& d);
  void Play() override;
  void Stop() override;

 private:
  engine::Ref<engine::render::Renderer> _renderer;
};

// A meteor strike: this object and the animator's hit trigger, set again whenever the condition
// is applied again so that each strike replays the hit; stopping clears the trigger.
class MeteorEnemyFX final : public EnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<MeteorEnemyFX>& d);
  void Play() override;
  void Stop() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::anim::Animator> _animator;
  std::string _parameter;
};

// Particles only (gusts, sparkles): this object and every system's object, each system started
// afresh.
class ParticleEnemyFX final : public EnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<ParticleEnemyFX>& d);
  void Play() override;
  void Stop() override;

 private:
  std::vector<engine::Ref<engine::render::ParticleSystem>> _particles;
};

}  // namespace Enemies::FX
