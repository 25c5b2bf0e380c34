/*
 * Flies a thrown bomb, sets it off and hands it back to its pool in two timed phases. Launch fixes
 * the velocity and starts the fixed-step pass, which holds that velocity until a timer runs out;
 * the timer and a collision both end in Explode. Explode stops the fixed-step pass, deals the
 * damage and pushes, and lets Blast start the frame pass, which counts down to Decommission. The
 * direction and the public settings must be filled in before Launch, which reads them at once.
 */
#include "game/hands/throwing/flower.h"

#include "engine/physics/physics_world.h"
#include "engine/services/haptics.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/elements/contracts.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

namespace {
// The effects point up, whatever way the flower turned in flight.
const engine::Vector3 kEffectAngles{-90.0f, 0.0f, 0.0f};
}  // namespace

void Flower::Describe(engine::assets::TypeDescription<Flower>& d) {
  d.Field("_rootObject", &Flower::_rootObject)
      .Field("_rigidbody", &Flower::_rigidbody)
      .Field("_collider", &Flower::_collider)
      .Field("_layers", &Flower::_layers)
      .Field("_explosionVfx", &Flower::_explosionVfx)
      .Field("_explosionAdditionalVfx", &Flower::_explosionAdditionalVfx)
      .Field("explosionSfx", &Flower::explosionSfx);
}

void Flower::SetDirection(const engine::Vector3& direction) {
  _direction = NormalizedOrZero(direction);
}

// Undoes what Blast did to a reused flower: its body was left kinematic, its root object hidden
// and its collider switched off.
void Flower::OnCommission() {
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) {
    body->SetVelocity(engine::Vector3(0.0f));
    body->SetAngularVelocity(engine::Vector3(0.0f));
    body->SetIsKinematic(false);
  }
  if (engine::GameObject* root = _rootObject.Get()) root->SetActive(true);
  if (engine::physics::Collider* collider = _collider.Get()) collider->SetEnabled(true);
  _isActivated = false;
}

void Flower::OnDecommission() {
  StopUpdates();
}

void Flower::OnDisable() {
  StopUpdates();
}

// Also runs when one pass or both have already stopped, for instance after Explode has ended the
// fixed steps.
void Flower::StopUpdates() {
  _flying = false;
  UpdateSys::UpdateSystem::StopFixedUpdate(*this);
  UpdateSys::UpdateSystem::StopUpdate(*this);
}

void Flower::Launch(float mass, const engine::Vector3& torque) {
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) {
    // A new mass rebuilds the body in the simulation: only when it changes.
    if (body->Mass() != mass) body->SetMass(mass);
    // The mass is set first because the spin an impulse gives depends on the body's inertia; added
    // earlier, the torque would act on the old mass.
    body->AddTorque(torque, engine::physics::ForceMode::Impulse);
  }
  _velocity = _direction * Speed;
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->SetVelocity(_velocity);
  // A MaxDistance of 20 at a Speed of 10 gives 2 s of flight. A Speed of 0 gives a timer of 0
  // rather than a division by zero, and the flower then explodes on its first fixed step.
  _flyTimer = Speed > 0.0f ? MaxDistance / Speed : 0.0f;
  _flying = true;
  UpdateSys::UpdateSystem::StartFixedUpdate(*this);
}

void Flower::OnSystemFixedUpdate(float deltaTime) {
  if (!_flying || !IsCommissioned()) return;
  engine::physics::Rigidbody* body = _rigidbody.Get();
  // Writing the velocity again each step overrides what gravity has added since the last one,
  // which keeps the path straight.
  if (_flyTimer > 0.0f) {
    _flyTimer -= deltaTime;
    if (body != nullptr) body->SetVelocity(_velocity);
  }
  // Not an else: the step that uses up the timer also explodes the flower, without waiting for
  // another.
  if (_flyTimer <= 0.0f) {
    if (body != nullptr) body->SetVelocity(body->Velocity() * VelocityReduction);
    Explode();
  }
}

void Flower::OnCollisionEnter(const engine::physics::Collision&) {
  if (_flying && IsCommissioned()) Explode();
}

void Flower::Explode() {
  if (_isActivated) return;
  // Set before any damage is dealt, so that a call arriving in the middle of the blast finds it
  // already done.
  _isActivated = true;
  _flying = false;
  UpdateSys::UpdateSystem::StopFixedUpdate(*this);
  const int count = engine::physics::Physics::OverlapSphereNonAlloc(
      GetTransform().Position(), ExplosionRadius, _explosionHit, _layers);
  // Just the first `count` entries belong to this blast; the array isn't cleared between blasts.
  for (int i = 0; i < count; ++i) {
    engine::physics::Collider* collider = _explosionHit[static_cast<std::size_t>(i)].Get();
    if (collider == nullptr) continue;
    Damage(*collider);
    Push(*collider);
  }
  Blast();
}

void Flower::Damage(engine::physics::Collider& collider) {
  // The full damage on every collider reached, however far from the blast.
  using Utility::ReferencingUtility;
  if (auto* damagable = ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(collider))
    damagable->TakeDamage(MaxDamage, Element);
}

// Searches for the enemy from the collider's parent upwards, so a collider without a parent is not
// pushed. Every collider of an enemy within reach pushes the same root bone again: three colliders
// give three pushes.
void Flower::Push(engine::physics::Collider& collider) {
  const engine::Transform* parent = collider.GetTransform().Parent();
  if (parent == nullptr) return;
  auto* body = parent->GetGameObject().GetComponentInParent<Enemies::EnemyBody>();
  Enemies::EnemyBone* root = body != nullptr ? body->RootBone() : nullptr;
  if (root == nullptr) return;
  // The offset is left as it is: the farther the bone, the harder the push.
  const engine::Vector3 rootPosition = root->Position();
  const engine::Vector3 offset = rootPosition - GetTransform().Position();
  // With a push force of 2, an impulse of 3 and an offset of (0, 0, 1.5), the bone is hit with (0,
  // 0, 90).
  root->HitMuscle(MaxPuppetPushForce * offset * MaxImpulse * 10.0f, rootPosition);
}

void Flower::Blast() {
  engine::services::Haptics::MediumPulse();
  if (explosionSfx != nullptr)
    Audio::AudioEventExt::PoolPlay(explosionSfx, GetTransform().Position(), nullptr);
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(true);
  // Hides `_rootObject` but keeps the flower in service, since the countdown in OnSystemUpdate
  // needs it commissioned.
  if (engine::GameObject* root = _rootObject.Get()) root->SetActive(false);
  if (engine::physics::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  const engine::Quaternion upright = engine::Euler(kEffectAngles);
  for (const auto* effects : {&_explosionVfx, &_explosionAdditionalVfx}) {
    for (const auto& ref : *effects) {
      if (engine::render::ParticleSystem* fx = ref.Get()) {
        fx->GetTransform().SetRotation(upright);
        fx->Play();
      }
    }
  }
  _blastTimeLeft = kBlastShowTime;
  UpdateSys::UpdateSystem::StartUpdate(*this);
}

void Flower::OnSystemUpdate(float deltaTime) {
  if (!_isActivated || !IsCommissioned()) return;
  _blastTimeLeft -= deltaTime;
  // Decommission reaches StopUpdates through OnDecommission, which also ends this pass.
  if (_blastTimeLeft <= 0.0f) Decommission();
}

}  // namespace Hands
