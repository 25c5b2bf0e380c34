/*
 * Drives a blade with a velocity fixed at launch and finds its target with a sphere cast.
 * `SetDirection` has to come before `Launch`, which takes the direction, `Speed` and starting
 * point as they are at that moment. Each fixed step then checks the range, moves the blade, spins
 * the mesh and sweeps. The flight ends in `Hit`, which leaves the blade stuck, or in a return to
 * the pool.
 */
#include "game/hands/throwing/thrown_blade.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

void ThrownBlade::Describe(engine::assets::TypeDescription<ThrownBlade>& d) {
  d.Field("_rigidbody", &ThrownBlade::_rigidbody)
      .Field("_model", &ThrownBlade::_model)
      .Field("_rotationSpeed", &ThrownBlade::_rotationSpeed)
      .Field("_checkStart", &ThrownBlade::_checkStart)
      .Field("_checkEnd", &ThrownBlade::_checkEnd)
      .Field("MaxDistance", &ThrownBlade::MaxDistance);
}

void ThrownBlade::SetDirection(const engine::Vector3& direction) {
  _direction = NormalizedOrZero(direction);
  // A zero direction gives nothing to look along, so the rotation stays as it was; launched like
  // that, the blade has zero velocity.
  if (_direction != engine::Vector3(0.0f))
    GetTransform().SetRotation(engine::LookRotation(_direction));
}

void ThrownBlade::Launch() {
  _launchPos = GetTransform().Position();
  _velocity = _direction * Speed;
  _inFlight = true;
  UpdateSys::UpdateSystem::StartFixedUpdate(*this);
}

void ThrownBlade::OnCommission() {
  // Sticking parents the blade to what it hit and makes its body kinematic, so a reused blade
  // needs its unit scale and a dynamic body back.
  GetTransform().SetLocalScale(engine::Vector3(1.0f));
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) body->SetIsKinematic(false);
}

void ThrownBlade::OnDecommission() {
  StopFlying();
}

void ThrownBlade::OnDisable() {
  StopFlying();
}

void ThrownBlade::StopFlying() {
  _inFlight = false;
  UpdateSys::UpdateSystem::StopFixedUpdate(*this);
}

void ThrownBlade::OnSystemFixedUpdate(float deltaTime) {
  if (!_inFlight || !IsCommissioned()) return;
  engine::Transform& self = GetTransform();
  // The range is tested before the move, so a blade can overshoot by a step: at 0.4 per step and a
  // limit of 25, one at 24.9 still moves to 25.3 and goes back on the next step.
  if (glm::length(self.Position() - _launchPos) > MaxDistance) {
    StopFlying();
    Decommission();
    return;
  }
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) {
    // Written again each step, so what the simulation did to the velocity in between does not
    // last.
    body->SetVelocity(_velocity);
  } else {
    self.SetPosition(self.Position() + _velocity * deltaTime);
  }
  if (engine::Transform* model = _model.Get())
    model->SetLocalRotation(model->LocalRotation() * engine::Euler(_rotationSpeed * deltaTime));
  const engine::Vector3 start = CheckPoint(_checkStart.Get());
  const engine::Vector3 end = CheckPoint(_checkEnd.Get());
  const engine::Vector3 along = end - start;
  const float length = glm::length(along);
  // Check points that coincide, or are both unset, give a length near 0; dividing by it would
  // spoil the direction, so the forward axis stands in.
  const engine::Ray sweep{start, length > 1e-5f ? along / length : self.Forward()};
  if (auto hit = engine::physics::Physics::SphereCast(sweep, CheckRadius(), length, Layers))
    Hit(*hit);
}

engine::Vector3 ThrownBlade::CheckPoint(const engine::Transform* point) {
  engine::Transform& self = GetTransform();
  if (point == nullptr) return self.Position();
  // A point right below the blade is placed from the blade's own pose: the point's own would be
  // worked out again after every move, for the same place.
  if (point->Parent() == &self) return self.TransformPoint(point->LocalPosition());
  return point->Position();
}

void ThrownBlade::Hit(const engine::physics::RaycastHit& hit) {
  // Ending the flight first means a launch deals its damage at most once.
  StopFlying();
  engine::physics::Collider* collider = hit.GetCollider();
  if (engine::physics::Rigidbody* body = _rigidbody.Get()) {
    body->SetVelocity(engine::Vector3(0.0f));
    body->SetIsKinematic(true);
  }
  GetTransform().SetPosition(hit.point);
  OrientStuck();
  // Without a collider the blade stays at the hit point, unparented, and neither damage nor
  // `AfterHit` follows.
  if (collider == nullptr) return;
  GetTransform().SetParent(&collider->GetTransform());

  using Utility::ReferencingUtility;
  if (auto* damagable = ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider)) {
    damagable->TakeDamage(Damage, Element);
    // Any damagable takes the damage, but only an enemy with a body shows the knife effect, facing
    // back along the flight.
    if (auto* enemy = dynamic_cast<Enemies::Enemy*>(damagable->Target())) {
      if (Enemies::EnemyBody* body = enemy->Body()) body->PlayKnifeHitFX(hit.point, -_direction);
    }
  }
  // Looked up on the hit object itself and apart from the damage, so a bone is pushed even when no
  // damagable was found.
  if (auto* bone = collider->GetGameObject().GetComponent<Enemies::EnemyBone>())
    bone->HitMuscle(_direction * PuppetPushForce, hit.point);
  AfterHit();
}

}  // namespace Hands
