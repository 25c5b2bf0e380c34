#include "game/environment/obstacles/barrel.h"

#include "engine/physics/physics_world.h"
#include "engine/services/haptics.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/environment/obstacles/stuck_projectiles.h"

namespace Envirnoment {

using UpdateSys::UpdateSystem;

void Barrel::Describe(engine::assets::TypeDescription<Barrel>& d) {
  d.Inherit<Obstacle>()
      .Field("_breakSound", &Barrel::_breakSound)
      .Field("_renderer", &Barrel::_renderer)
      .Field("_mainCollider", &Barrel::_mainCollider)
      .Field("_fadeoutDelay", &Barrel::_fadeoutDelay)
      .Field("_fadeoutDuration", &Barrel::_fadeoutDuration)
      .Field("_maxDamage", &Barrel::_maxDamage)
      .Field("_maxImpulse", &Barrel::_maxImpulse)
      .Field("_maxPuppetPushForce", &Barrel::_maxPuppetPushForce)
      .Field("_explosionVFX", &Barrel::_explosionVFX)
      .Field("_explosionRadius", &Barrel::_explosionRadius)
      .Field("_layers", &Barrel::_layers);
}

void Barrel::Break() {
  ShowExplosion();
  if (engine::render::Renderer* renderer = _renderer.Get()) renderer->SetEnabled(false);
  PlayBreakSound();
  if (engine::physics::Collider* collider = _mainCollider.Get()) collider->SetEnabled(false);
  ReturnStuckProjectiles(GetGameObject());
  StartFade();
  Explode();
}

void Barrel::ShowExplosion() {
  if (engine::GameObject* vfx = _explosionVFX.Get()) vfx->SetActive(true);
}

void Barrel::PlayBreakSound() const {
  if (_breakSound != nullptr)
    Audio::AudioEventExt::PoolPlay(_breakSound, GetTransform().Position(), nullptr);
}

void Barrel::StartFade() {
  _fadeoutTimer = _fadeoutDelay;
  _fadeoutStartTime = UpdateSystem::TimeTotal() + _fadeoutDelay;
  _fading = true;
  UpdateSystem::StartUpdate(*this);
}

void Barrel::OnSystemUpdate(float deltaTime) {
  if (!_fading) return;
  if (_fadeoutTimer >= 0.0f) {
    _fadeoutTimer -= deltaTime;
    return;
  }
  // Nothing to fade: the timer only bounds how long the barrel stays registered.
  if (FadeProgress(_fadeoutStartTime, _fadeoutDuration, "_fadeoutDuration") < 1.0f) return;
  _fading = false;
  UpdateSystem::StopUpdate(*this);
}

void Barrel::OnDisable() {
  _fading = false;
  UpdateSystem::StopUpdate(*this);
}

void Barrel::Explode() {
  const engine::Vector3 center = GetTransform().Position();
  const int count = engine::physics::Physics::OverlapSphereNonAlloc(center, _explosionRadius,
                                                                    _explosionHit, _layers);
  engine::services::Haptics::MediumPulse();
  // Only the slots this blast wrote: the rest may still hold an earlier blast's colliders.
  for (int i = 0; i < count; ++i) {
    const engine::physics::Collider* collider = _explosionHit[static_cast<std::size_t>(i)].Get();
    if (collider == nullptr) continue;
    using Utility::ReferencingUtility;
    if (auto* damagable = ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider))
      damagable->TakeDamage(_maxDamage);
    Push(*collider, center);
  }
}

void Barrel::Push(const engine::physics::Collider& collider, const engine::Vector3& center) const {
  // As the flower bomb pushes: the body is looked for from the collider's parent up.
  const engine::Transform* parent = collider.GetTransform().Parent();
  if (parent == nullptr) return;
  const auto* body = parent->GetGameObject().GetComponentInParent<Enemies::EnemyBody>();
  Enemies::EnemyBone* root = body != nullptr ? body->RootBone() : nullptr;
  if (root == nullptr) return;
  // The offset is left as it is: the farther the bone, the harder the push.
  const engine::Vector3 offset = root->Position() - center;
  root->HitMuscle(_maxPuppetPushForce * offset * _maxImpulse * 10.0f, center);
}

}  // namespace Envirnoment
