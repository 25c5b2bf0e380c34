#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"
#include "game/core/audio/audio_event.h"
#include "game/hands/shooting/gun.h"

namespace Hands {

// The meteor gun, driven by the aim scheme: while the finger is held it fires a meteor at the aim
// point on the first aiming step and then every 1 ÷ `FireRate` seconds of physics time. It needs
// no fetch: it is always ready.
class MeteorHand final : public AimHand, public Shooter {
 public:
  static constexpr const char* kAttackingBool = "IsAttacking";

  static void Describe(engine::assets::TypeDescription<MeteorHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  bool WeaponReady() const override { return true; }
  void StartAiming(Aim& aim) override;
  void EndAiming(Aim& aim) override;
  void TakeAim(Aim& aim, float deltaTime) override;

  std::string ShotProblem() const override;
  const engine::assets::Template* ProjectileTemplate() const override {
    return _projectileTemplate;
  }

 private:
  void SetAttacking(bool attacking);

  const Data::Hands::MeteorHandConfig* _config = nullptr;
  engine::physics::LayerMask _layers = engine::physics::Layers::DefaultQueryMask;
  engine::Ref<engine::Transform> _shootOrigin;
  const engine::assets::Template* _projectileTemplate = nullptr;
  engine::Ref<engine::anim::Animator> _animator;
  const Audio::AudioEvent* shotSound = nullptr;
  float _shootTimer = 0.0f;
  Gun _gun;
};

}  // namespace Hands
