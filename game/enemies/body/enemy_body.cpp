#include "game/enemies/body/enemy_body.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"

namespace Enemies {

namespace {
// Molten down to this share of its height at a full melt gauge.
constexpr float kMeltShrink = 0.95f;

void SetPower(const engine::Ref<FX::PowerEnemyFX>& fx, float power) {
  if (FX::PowerEnemyFX* look = fx.Get()) look->SetPower(power);
}
}  // namespace

void EnemyBody::ElementEffectFX::Describe(engine::assets::TypeDescription<ElementEffectFX>& d) {
  d.Field("Element", &ElementEffectFX::Element).Field("FX", &ElementEffectFX::FX);
}

void EnemyBody::HitFlash::Describe(engine::assets::TypeDescription<HitFlash>& d) {
  d.Field("Element", &HitFlash::Element).Field("Color", &HitFlash::Color);
}

void EnemyBody::Describe(engine::assets::TypeDescription<EnemyBody>& d) {
  d.Field("_freezingMetallicPower", &EnemyBody::_freezingMetallicPower)
      .Field("_freezingGlassPower", &EnemyBody::_freezingGlassPower)
      .Field("_freezingIcePower", &EnemyBody::_freezingIcePower)
      .Field("_freezingMeltPower", &EnemyBody::_freezingMeltPower)
      .Field("_breakingPumpPower", &EnemyBody::_breakingPumpPower)
      .Field("_breakingMeltPower", &EnemyBody::_breakingMeltPower)
      .Field("_self", &EnemyBody::_self)
      .Field("_defaultController", &EnemyBody::_defaultController)
      .Field("_animator", &EnemyBody::_animator)
      .Field("_renderer", &EnemyBody::_renderer)
      .Field("_deadMaterial", &EnemyBody::_deadMaterial)
      .Field("_ragdollController", &EnemyBody::_ragdollController)
      .Field("_rootBone", &EnemyBody::_rootBone)
      .Field("_middleSpine", &EnemyBody::_middleSpine)
      .Field("_head", &EnemyBody::_head)
      .Field("_allBones", &EnemyBody::_allBones)
      .Field("_effectsFX", &EnemyBody::_effectsFX)
      .Field("_metalLiquidFX", &EnemyBody::_metalLiquidFX)
      .Field("_glassFX", &EnemyBody::_glassFX)
      .Field("_iceFX", &EnemyBody::_iceFX)
      .Field("_pumpFX", &EnemyBody::_pumpFX)
      .Field("_meltFX", &EnemyBody::_meltFX)
      .Field("_dissolveFX", &EnemyBody::_dissolveFX)
      .Field("_blackHoleFX", &EnemyBody::_blackHoleFX)
      .Field("_knifeHitVFX", &EnemyBody::_knifeHitVFX)
      .Field("_blackHoleTemplate", &EnemyBody::_blackHoleTemplate)
      .Field("_hitFlashes", &EnemyBody::_hitFlashes)
      .Field("_hitFlashSeconds", &EnemyBody::_hitFlashSeconds)
      .Field("_hitFlashStrength", &EnemyBody::_hitFlashStrength)
      .Field("_lookBone", &EnemyBody::_lookBone)
      .Field("_lookMaxYaw", &EnemyBody::_lookMaxYaw)
      .Field("_lookMaxPitch", &EnemyBody::_lookMaxPitch)
      .Field("_lookSpeed", &EnemyBody::_lookSpeed);
}

void EnemyBody::SetAnimatorBool(std::string_view name, bool value) {
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetBool(name, value);
}

void EnemyBody::ToggleMovement(bool state) {
  SetAnimatorBool(_movingAnimParameter, state);
}

// Plays or stops the look of every row with this element; a row whose look is missing is passed
// over without ending the search.
void EnemyBody::ToggleEffect(const Data::Symbol* element, bool state) {
  for (const ElementEffectFX& row : _effectsFX) {
    FX::EnemyFX* fx = row.FX.Get();
    if (fx == nullptr || !Data::Symbol::Equals(row.Element, element)) continue;
    if (state) {
      fx->Play();
    } else {
      fx->Stop();
    }
  }
}

// Goes no further than the first row of the element, whereas `ToggleEffect` acts on all of them.
void EnemyBody::UpdateEffect(const Data::Symbol* element) {
  for (const ElementEffectFX& row : _effectsFX) {
    if (!Data::Symbol::Equals(row.Element, element)) continue;
    if (FX::EnemyFX* fx = row.FX.Get()) fx->OnUpdate();
    return;
  }
}

void EnemyBody::ApplyDeadAppearance() {
  engine::render::Renderer* renderer = _renderer.Get();
  if (renderer != nullptr && _deadMaterial != nullptr) renderer->SetSharedMaterial(_deadMaterial);
}

void EnemyBody::ShowHit(const Data::Symbol* element) {
  flashColor_ = engine::Colors::White;
  for (const HitFlash& row : _hitFlashes) {
    if (row.Element != nullptr && Data::Symbol::Equals(row.Element, element)) {
      flashColor_ = row.Color;
      break;
    }
  }
  flash_ = 1.0f;
  ApplyHitFlash();
}

void EnemyBody::Update() {
  if (flash_ <= 0.0f) return;
  const float dt = engine::Time::Delta();
  flash_ = _hitFlashSeconds > 0.0f ? std::max(0.0f, flash_ - dt / _hitFlashSeconds) : 0.0f;
  ApplyHitFlash();
}

void EnemyBody::LateUpdate() {
  engine::Transform* head = _lookBone.Get();
  if (head == nullptr) return;
  if (!lookRestTaken_) {
    lookRest_ = head->LocalRotation();
    lookRestTaken_ = true;
  }
  const Enemy* self = _self.Get();
  const engine::render::Camera* camera = engine::render::Camera::Main();
  engine::Vector2 wanted(0.0f);
  const bool looks = self != nullptr && self->IsAlive() && !isFrozen_ && !self->IsDissolved();
  if (!looks) return;
  if (camera != nullptr && head->Parent() != nullptr) {
    // The camera in the space of the head's parent, the head's rest facing +Z there.
    const engine::Vector3 local = glm::inverse(head->Parent()->Rotation() * lookRest_) *
                                  (camera->GetTransform().Position() - head->Position());
    if (glm::length(local) > 1e-3f) {
      wanted.x = glm::degrees(std::atan2(local.x, local.z));
      wanted.y = glm::degrees(std::atan2(-local.y, glm::length(engine::Vector2(local.x, local.z))));
      // Too far aside to turn to: it looks ahead.
      if (std::abs(wanted.x) > _lookMaxYaw * 1.6f) wanted = engine::Vector2(0.0f);
      wanted.x = std::clamp(wanted.x, -_lookMaxYaw, _lookMaxYaw);
      wanted.y = std::clamp(wanted.y, -_lookMaxPitch, _lookMaxPitch);
    }
  }
  const float ease = std::min(1.0f, _lookSpeed * engine::Time::Delta());
  look_ += (wanted - look_) * ease;
  head->SetLocalRotation(lookRest_ * engine::Euler(engine::Vector3(look_.y, look_.x, 0.0f)));
}

void EnemyBody::Awake() {
  // The looks and their sparks sit hidden until a fight shows them: their room is made now, as
  // the enemy is loaded or pooled, so that no frame of the fight allocates for them.
  if (engine::render::Renderer* renderer = _renderer.Get())
    renderer->EditPropertyBlock().Reserve(1);  // the hit flash's glow
  const Enemy* self = _self.Get();
  const engine::GameObject& whole = self != nullptr ? self->GetGameObject() : GetGameObject();
  std::vector<engine::render::ParticleSystem*> particles;
  whole.GetComponentsInChildren(particles, true);
  for (engine::render::ParticleSystem* system : particles)
    system->ReserveParticles();
  std::vector<FX::EnemyFX*> looks;
  whole.GetComponentsInChildren(looks, true);
  for (FX::EnemyFX* look : looks)
    look->Warm();
}

void EnemyBody::ApplyHitFlash() {
  engine::render::Renderer* renderer = _renderer.Get();
  if (renderer == nullptr) return;
  // In place: the renderer's own block, its room made when the body woke.
  engine::render::MaterialPropertyBlock& block = renderer->EditPropertyBlock();
  // On top of the material's own glow, which it comes back to.
  const engine::render::Material* material = renderer->SharedMaterial();
  const engine::Color base = material != nullptr && material->HasProperty("_EmissionColor")
                                 ? material->GetColor("_EmissionColor")
                                 : engine::Colors::Black;
  const float glow = flash_ * _hitFlashStrength;
  block.SetColor("_EmissionColor",
                 engine::Color{base.r + flashColor_.r * glow, base.g + flashColor_.g * glow,
                               base.b + flashColor_.b * glow, 1.0f});
}

void EnemyBody::BreakShards() {
  for (const engine::Ref<EnemyBone>& bone : _allBones)
    if (EnemyBone* b = bone.Get()) b->BreakShards();
}

void EnemyBody::BreakProtectiveElements() {
  for (const engine::Ref<EnemyBone>& bone : _allBones)
    if (EnemyBone* b = bone.Get()) b->BreakProtectiveElement();
}

// Armour has to go first: a bone refuses to break its shards while its protective element is
// alive. Repeated calls do no harm, because broken shards and dead armour are skipped by the
// bones.
void EnemyBody::BreakOff() {
  BreakProtectiveElements();
  BreakShards();
}

// One particle system serves all knife hits, so a new hit moves it to the new place and turns it
// along `dir`, which must not be a zero vector.
void EnemyBody::PlayKnifeHitFX(const engine::Vector3& pos, const engine::Vector3& dir) {
  engine::render::ParticleSystem* fx = _knifeHitVFX.Get();
  if (fx == nullptr) return;
  fx->GetTransform().SetPositionAndRotation(pos, engine::LookRotation(dir));
  fx->Play();
}

// Changes the puppet's state only; the enemy's health and the animator are not touched.
// `BreakStun` is the way back.
void EnemyBody::Stun() {
  if (engine::ragdoll::Puppet* puppet = _ragdollController.Get())
    puppet->SetState(engine::ragdoll::PuppetState::Dead);
}

void EnemyBody::BreakStun() {
  if (engine::ragdoll::Puppet* puppet = _ragdollController.Get())
    puppet->SetState(engine::ragdoll::PuppetState::Alive);
}

void EnemyBody::CapAnimatorSpeed(float gauge) {
  if (engine::anim::Animator* animator = _animator.Get())
    animator->SetSpeed(std::min(animator->Speed(), 1.0f - gauge));
}

// `gauge` refers to one of the body's own fields and must be written before `FreezeCheck`, which
// reads the fields and not `p`.
void EnemyBody::SetStiffening(float& gauge, const engine::Ref<FX::PowerEnemyFX>& look, float p) {
  gauge = std::clamp(p, 0.0f, 1.0f);
  SetPower(look, gauge);
  CapAnimatorSpeed(gauge);
  FreezeCheck();
}

void EnemyBody::SetMetallicPower(float p) {
  SetStiffening(_metallicPower, _metalLiquidFX, p);
}

void EnemyBody::SetGlassPower(float p) {
  SetStiffening(_glassPower, _glassFX, p);
}

void EnemyBody::SetIcePower(float p) {
  SetStiffening(_icePower, _iceFX, p);
}

// Swelling never freezes the enemy. From the breaking threshold on (0.3 by default), every call
// asks the bones to break off their pieces.
void EnemyBody::SetPumpPower(float p) {
  _pumpPower = std::clamp(p, 0.0f, 1.0f);
  SetPower(_pumpFX, _pumpPower);
  if (_pumpPower >= _breakingPumpPower) BreakOff();
}

void EnemyBody::SetMeltPower(float p) {
  _meltPower = std::clamp(p, 0.0f, 1.0f);
  SetPower(_meltFX, _meltPower);
  engine::Transform& t = GetTransform();
  const engine::Vector3 scale = t.LocalScale();
  // Only the height changes, and it is set outright instead of being multiplied into the old one,
  // so repeated calls do not add up. A gauge of 0.5 gives 0.525 and a full one 0.05.
  t.SetLocalScale(engine::Vector3(scale.x, 1.0f - kMeltShrink * _meltPower, scale.z));
  SetAnimatorBool(_meltAnimParameter, _meltPower > 0.0f);
  // With the default thresholds the pieces break off early in the melt, at 0.2, long before the
  // body freezes at 0.95.
  if (_meltPower >= _breakingMeltPower) BreakOff();
  FreezeCheck();
}

// Read the held hole through this method and not through `_blackHole`, which can still point at a
// hole that no longer belongs to this enemy.
IBlackHole* EnemyBody::BlackHole() const {
  IBlackHole* hole = _blackHole.Get();
  // A hole taken back by its pool (a level clean-up) may already serve another enemy.
  if (hole == nullptr || !hole->IsCommissioned() || hole->Target() != _self.Get()) return nullptr;
  return hole;
}

IBlackHole* EnemyBody::TakeBlackHole() {
  if (IBlackHole* hole = BlackHole()) return hole;
  _blackHole = nullptr;
  if (_blackHoleSpent || _blackHoleTemplate == nullptr) return nullptr;
  IBlackHole* hole = Pooling::PoolingExt::Pool<IBlackHole>(*_blackHoleTemplate);
  if (hole == nullptr) {
    engine::Log::Warning("EnemyBody:: The black hole of \"" + GetGameObject().Path() +
                         "\" could not be taken from its pool; the enemy grows none.");
    return nullptr;
  }
  hole->SetTarget(_self.Get());
  _blackHole = hole;
  return hole;
}

void EnemyBody::HandOver(IBlackHole& hole) {
  _blackHole = nullptr;
  _blackHoleSpent = true;
  hole.Activate();
}

void EnemyBody::SetBlackHolePower(float p) {
  _blackHolePower = p;
  SetAnimatorBool(_blackHoleAnimParameter, p > 0.0f);
  if (FX::EnemyFX* fx = _blackHoleFX.Get()) {
    if (p > 0.0f) {
      fx->Play();
    } else {
      fx->Stop();
    }
  }
  IBlackHole* hole = BlackHole();
  if (p > 0.0f && hole == nullptr) {
    hole = TakeBlackHole();
  } else if (p <= 0.0f && hole != nullptr) {
    hole->Decommission();
    _blackHole = nullptr;
    hole = nullptr;
  }
  if (hole != nullptr) {
    hole->SetSize(p);
    if (p >= 1.0f) HandOver(*hole);
  }
}

void EnemyBody::AddBlackHoleSlice() {
  if (IBlackHole* hole = TakeBlackHole()) HandOver(*hole);
}

void EnemyBody::SetDovePower(float p) {
  _dovePower = p;
  SetAnimatorBool(_doveBeating1AnimParameter, p > 0.0f);
}

// One gauge at its threshold is enough to freeze, and the enemy thaws only when all four are below
// theirs. A fading ice gauge therefore cannot free an enemy still held by glass.
void EnemyBody::FreezeCheck() {
  SetFrozen(_glassPower >= _freezingGlassPower || _metallicPower >= _freezingMetallicPower ||
            _icePower >= _freezingIcePower || _meltPower >= _freezingMeltPower);
}

// Acts only on a change, so gauge setters may call it every time without switching the puppet
// again.
void EnemyBody::SetFrozen(bool frozen) {
  if (frozen == isFrozen_) return;
  isFrozen_ = frozen;
  SetKinematic(frozen);
  if (!frozen) return;
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetSpeed(0.0f);
}

void EnemyBody::SetKinematic(bool kinematic) {
  if (kinematic == _isKinematic) return;
  _isKinematic = kinematic;
  if (engine::ragdoll::Puppet* puppet = _ragdollController.Get())
    puppet->SetMode(kinematic ? engine::ragdoll::PuppetMode::Kinematic
                              : engine::ragdoll::PuppetMode::Active);
}

void EnemyBody::ToggleGravity(bool state) {
  for (const engine::Ref<EnemyBone>& bone : _allBones)
    if (EnemyBone* b = bone.Get()) b->ToggleGravity(state);
}

void EnemyBody::SetTrigger(bool state) {
  for (const engine::Ref<EnemyBone>& bone : _allBones)
    if (EnemyBone* b = bone.Get()) b->SetTrigger(state);
}

// Stops the rig and switches off the bone colliders, so the body no longer collides.
void EnemyBody::DisablePhysics() {
  if (engine::ragdoll::Puppet* puppet = _ragdollController.Get())
    puppet->SetMode(engine::ragdoll::PuppetMode::Kinematic);
  for (const engine::Ref<EnemyBone>& bone : _allBones)
    if (EnemyBone* b = bone.Get()) b->ToggleCollider(false);
}

// The shards still fly off although the body's physics is off: each gets its own physics switched
// on when its bone breaks it loose.
void EnemyBody::Dissolve() {
  DisablePhysics();
  BreakOff();
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetSpeed(0.0f);
  if (FX::EnemyFX* fx = _dissolveFX.Get()) fx->Play();
}

void EnemyBody::SetAnimatorController(const engine::anim::AnimatorOverrideController* controller) {
  if (engine::anim::Animator* animator = _animator.Get())
    animator->SetOverrideController(controller);
}

void EnemyBody::SetDefaultAnimatorController() {
  SetAnimatorController(_defaultController);
}

// Falls back to the body's own transform, so callers always get a valid one.
engine::Transform& EnemyBody::ModelRoot() const {
  const engine::render::Renderer* renderer = _renderer.Get();
  return renderer != nullptr ? renderer->GetTransform() : GetTransform();
}

}  // namespace Enemies
