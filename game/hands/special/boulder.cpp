#include "game/hands/special/boulder.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/elements/contracts.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

using UpdateSys::UpdateSystem;

void Boulder::Describe(engine::assets::TypeDescription<Boulder>& d) {
  d.Field("_rigidbody", &Boulder::_rigidbody);
}

void Boulder::SetDirection(const engine::Vector3& direction) {
  _direction = NormalizedOrZero(direction);
}

void Boulder::OnCommission() {
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) {
    body->SetVelocity(engine::Vector3(0.0f));
    body->SetAngularVelocity(engine::Vector3(0.0f));
  }
  _flyTimer = 0.0f;
}

void Boulder::OnDecommission() {
  _flyTimer = 0.0f;
  UpdateSystem::StopFixedUpdate(*this);
}

void Boulder::OnDisable() {
  UpdateSystem::StopFixedUpdate(*this);
}

void Boulder::Launch(float mass, const engine::Vector3& torque) {
  engine::physics::Rigidbody* body = _rigidbody.Get();
  if (body != nullptr) {
    // A new mass rebuilds the body in the simulation: only when it changes.
    if (body->Mass() != mass) body->SetMass(mass);
    body->AddTorque(torque, engine::physics::ForceMode::Impulse);
  }
  if (!(Speed > 0.0f)) {
    _velocity = engine::Vector3(0.0f);
    _flyTimer = 0.0f;
    if (body != nullptr) body->SetVelocity(_velocity);
    UpdateSystem::StopFixedUpdate(*this);
    return;
  }
  _velocity = _direction * Speed;
  _flyTimer = MaxDistance / Speed;
  if (body != nullptr) body->SetVelocity(_velocity);
  UpdateSystem::StartFixedUpdate(*this);
}

void Boulder::OnSystemFixedUpdate(float deltaTime) {
  engine::physics::Rigidbody* body = _rigidbody.Get();
  if (_flyTimer > 0.0f) {
    _flyTimer -= deltaTime;
    if (body != nullptr) body->SetVelocity(_velocity);
    if (_flyTimer > 0.0f) return;
  }
  _flyTimer = 0.0f;
  if (body != nullptr) body->SetVelocity(body->Velocity() * VelocityReduction);
  UpdateSystem::StopFixedUpdate(*this);
}

float Boulder::Strength(const engine::Vector3& impulse) const {
  if (!(MaxImpulse > 0.0f)) return 1.0f;
  return std::clamp(glm::length(impulse) / MaxImpulse, 0.0f, 1.0f);
}

void Boulder::OnCollisionEnter(const engine::physics::Collision& collision) {
  if (!IsCommissioned()) return;
  // Any touch ends the driven flight: from here on the boulder goes as physics takes it.
  _flyTimer = 0.0f;
  UpdateSystem::StopFixedUpdate(*this);
  engine::physics::Collider* collider = collision.collider.Get();
  if (collider == nullptr) return;
  const float m = Strength(collision.impulse);
  using Utility::ReferencingUtility;
  if (auto* damagable = ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider))
    damagable->TakeDamage(MaxDamage * m, Element);
  if (collision.contacts.empty()) return;
  if (auto* bone = collider->GetGameObject().GetComponent<Enemies::EnemyBone>()) {
    // The normal points from the other side towards the boulder: the bone goes the other way.
    const engine::physics::ContactPoint& first = collision.contacts.front();
    bone->HitMuscle(-first.normal * MaxPuppetPushForce * m, first.point);
  }
}

}  // namespace Hands
