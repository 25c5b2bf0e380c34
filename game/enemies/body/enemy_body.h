#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ragdoll/puppet.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/enemies/body/black_hole_contract.h"
#include "game/enemies/elements/symbol.h"
#include "game/enemies/fx/enemy_fx.h"

namespace Enemies {

class Enemy;
class EnemyBone;

// What happens to an enemy, shown on its model and rig: it turns the power gauges into looks and
// physics (slowed animation, a frozen statue, melting down, swelling, a growing black hole,
// pecking doves), switches the looks of conditions by element, gives the dead look, dissolves,
// and works on all the bones at once. The enemy calls each gauge setter right after clamping
// its own gauge.
class EnemyBody final : public engine::Component,
                        public engine::FrameUpdate,
                        public engine::LateFrameUpdate {
 public:
  // One look switched by a condition's element; several rows may share an element.
  struct ElementEffectFX {
    const Data::Symbol* Element = nullptr;
    engine::Ref<FX::EnemyFX> FX;
    static void Describe(engine::assets::TypeDescription<ElementEffectFX>& d);
  };
  // The colour a hit of an element flashes on the model.
  struct HitFlash {
    const Data::Symbol* Element = nullptr;
    engine::Color Color = engine::Colors::White;
    static void Describe(engine::assets::TypeDescription<HitFlash>& d);
  };

  static constexpr std::string_view _meltAnimParameter = "IsMelting";
  static constexpr std::string_view _blackHoleAnimParameter = "IsBlackHole";
  static constexpr std::string_view _doveBeating1AnimParameter = "IsBeating1";
  static constexpr std::string_view _movingAnimParameter = "IsMoving";

  static void Describe(engine::assets::TypeDescription<EnemyBody>& d);

  void ToggleMovement(bool state);
  void ToggleEffect(const Data::Symbol* element, bool state);
  void UpdateEffect(const Data::Symbol* element);
  void ApplyDeadAppearance();
  // A hit shows as a brief glow of the element's colour on the model (white for no element or one
  // without a row in `_hitFlashes`), fading over `_hitFlashSeconds`.
  void ShowHit(const Data::Symbol* element);
  float HitFlashLevel() const noexcept { return flash_; }
  void Awake() override;
  void Update() override;
  // While it lives and can move, the head (`_lookBone`, a bone of the drawn model) turns towards
  // the main camera, up to `_lookMaxYaw` degrees aside, easing at `_lookSpeed`.
  void LateUpdate() override;
  void BreakShards();
  void BreakProtectiveElements();
  void PlayKnifeHitFX(const engine::Vector3& pos, const engine::Vector3& dir);
  void Stun();
  void BreakStun();
  void SetMetallicPower(float p);
  void SetGlassPower(float p);
  void SetIcePower(float p);
  void SetPumpPower(float p);
  void SetMeltPower(float p);
  void SetBlackHolePower(float p);
  void SetDovePower(float p);
  void ToggleGravity(bool state);
  void SetTrigger(bool state);
  void Dissolve();
  void SetAnimatorController(const engine::anim::AnimatorOverrideController* controller);
  void SetDefaultAnimatorController();
  void AddBlackHoleSlice();
  const engine::assets::Template* BlackHoleTemplate() const noexcept { return _blackHoleTemplate; }
  // A black hole has taken this enemy: the body opens no other for it.
  bool BlackHoleSpent() const noexcept { return _blackHoleSpent; }

  bool IsFrozen() const noexcept { return isFrozen_; }
  EnemyBone* RootBone() const { return _rootBone.Get(); }
  EnemyBone* MiddleSpine() const { return _middleSpine.Get(); }
  EnemyBone* Head() const { return _head.Get(); }
  const std::vector<engine::Ref<EnemyBone>>& AllBones() const noexcept { return _allBones; }
  const std::vector<ElementEffectFX>& EffectsFX() const noexcept { return _effectsFX; }
  // The transform that carries the model's renderer (this object's without one).
  engine::Transform& ModelRoot() const;
  // The black hole growing on the enemy, while this body still holds it.
  IBlackHole* BlackHole() const;

 private:
  void CapAnimatorSpeed(float gauge);
  // Metallic, glass and ice: the look, the slowed animation, then the freeze check.
  void SetStiffening(float& gauge, const engine::Ref<FX::PowerEnemyFX>& look, float p);
  void FreezeCheck();
  void SetFrozen(bool frozen);
  void SetKinematic(bool kinematic);
  void DisablePhysics();
  void BreakOff();
  void SetAnimatorBool(std::string_view name, bool value);
  void ApplyHitFlash();
  IBlackHole* TakeBlackHole();
  // Activates the hole and lets it go: from now on it takes the enemy, and may return to its
  // pool (and serve another enemy) while this one still lives.
  void HandOver(IBlackHole& hole);

  float _freezingMetallicPower = 0.95f;
  float _freezingGlassPower = 0.95f;
  float _freezingIcePower = 0.95f;
  float _freezingMeltPower = 0.95f;
  float _breakingPumpPower = 0.3f;
  float _breakingMeltPower = 0.2f;
  engine::Ref<Enemy> _self;
  const engine::anim::AnimatorOverrideController* _defaultController = nullptr;
  engine::Ref<engine::anim::Animator> _animator;
  engine::Ref<engine::render::Renderer> _renderer;
  const engine::render::Material* _deadMaterial = nullptr;
  engine::Ref<engine::ragdoll::Puppet> _ragdollController;
  engine::Ref<EnemyBone> _rootBone;
  engine::Ref<EnemyBone> _middleSpine;
  engine::Ref<EnemyBone> _head;
  std::vector<engine::Ref<EnemyBone>> _allBones;
  std::vector<ElementEffectFX> _effectsFX;
  engine::Ref<FX::PowerEnemyFX> _metalLiquidFX;
  engine::Ref<FX::PowerEnemyFX> _glassFX;
  engine::Ref<FX::PowerEnemyFX> _iceFX;
  engine::Ref<FX::PowerEnemyFX> _pumpFX;
  engine::Ref<FX::PowerEnemyFX> _meltFX;
  engine::Ref<FX::EnemyFX> _dissolveFX;
  engine::Ref<FX::EnemyFX> _blackHoleFX;
  engine::Ref<engine::render::ParticleSystem> _knifeHitVFX;
  const engine::assets::Template* _blackHoleTemplate = nullptr;
  std::vector<HitFlash> _hitFlashes;
  float _hitFlashSeconds = 0.18f;
  float _hitFlashStrength = 0.8f;
  engine::Ref<engine::Transform> _lookBone;
  float _lookMaxYaw = 55.0f;
  float _lookMaxPitch = 20.0f;
  float _lookSpeed = 4.0f;

  bool isFrozen_ = false;
  bool _isKinematic = false;
  float _metallicPower = 0.0f;
  float _glassPower = 0.0f;
  float _pumpPower = 0.0f;
  float _icePower = 0.0f;
  float _meltPower = 0.0f;
  float _blackHolePower = 0.0f;
  float _dovePower = 0.0f;
  engine::Ref<IBlackHole> _blackHole;
  bool _blackHoleSpent = false;
  float flash_ = 0.0f;
  engine::Quaternion lookRest_ = engine::IdentityRotation;
  engine::Vector2 look_{0.0f};  // yaw and pitch, degrees
  bool lookRestTaken_ = false;
  engine::Color flashColor_ = engine::Colors::White;
};

}  // namespace Enemies
