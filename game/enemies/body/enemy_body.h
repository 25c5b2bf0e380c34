#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/assets/template.h"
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
class EnemyBody final : public engine::Component {
 public:
  // One look switched by a condition's element; several rows may share an element.
  struct ElementEffectFX {
    const Data::Symbol* Element = nullptr;
    engine::Ref<FX::EnemyFX> FX;
    static void Describe(engine::assets::TypeDescription<ElementEffectFX>& d);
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

  bool IsFrozen() const noexcept { return isFrozen_; }
  EnemyBone* RootBone() const { return _rootBone.Get(); }
  EnemyBone* MiddleSpine() const { return _middleSpine.Get(); }
  EnemyBone* Head() const { return _head.Get(); }
  const std::vector<engine::Ref<EnemyBone>>& AllBones() const noexcept { return _allBones; }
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
  IBlackHole* TakeBlackHole();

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
};

}  // namespace Enemies
