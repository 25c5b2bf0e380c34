#include "game/environment/obstacles/gidrant.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_bone.h"

namespace Envirnoment {

using UpdateSys::UpdateSystem;

void Gidrant::Describe(engine::assets::TypeDescription<Gidrant>& d) {
  d.Inherit<Obstacle>()
      .Field("_layers", &Gidrant::_layers)
      .Field("_maxDistance", &Gidrant::_maxDistance)
      .Field("_damagePerSecond", &Gidrant::_damagePerSecond)
      .Field("_condition", &Gidrant::_condition)
      .Field("_pushForce", &Gidrant::_pushForce)
      .Field("_puppetPushForce", &Gidrant::_puppetPushForce)
      .Field("_duration", &Gidrant::_duration)
      .Field("_rayOrigin1", &Gidrant::_rayOrigin1)
      .Field("_rayOrigin2", &Gidrant::_rayOrigin2)
      .Field("_breakFX", &Gidrant::_breakFX);
}

void Gidrant::Break() {
  if (_used) return;
  _used = true;
  _timer = _duration;
  if (GidrantBreakAnimation* burst = _breakFX.Get()) burst->Play(_duration);
  _running = true;
  UpdateSystem::StartUpdate(*this);
}

void Gidrant::OnSystemUpdate(float deltaTime) {
  if (!_running) return;
  _timer -= deltaTime;
  if (_timer <= 0.0f) {
    _running = false;
    UpdateSystem::StopUpdate(*this);
    return;
  }
  Jet(_rayOrigin1.Get(), deltaTime);
  Jet(_rayOrigin2.Get(), deltaTime);
}

void Gidrant::Jet(const engine::Transform* origin, float deltaTime) const {
  if (origin == nullptr) return;
  const engine::Vector3 direction = origin->Forward();
  const auto hit = engine::physics::Physics::Raycast(engine::Ray{origin->Position(), direction},
                                                     _maxDistance, _layers);
  if (!hit) return;
  engine::physics::Collider* collider = hit->GetCollider();
  if (collider == nullptr) return;
  using Utility::ReferencingUtility;
  if (auto* damagable = ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider)) {
    damagable->TakeDamage(_damagePerSecond * deltaTime, _condition.Element);
    damagable->ApplyCondition(_condition);
  }
  if (auto* bone = collider->GetGameObject().GetComponent<Enemies::EnemyBone>()) {
    if (_puppetPushForce != 0.0f) bone->HitMuscle(direction * _puppetPushForce, hit->point);
  } else if (engine::physics::Rigidbody* body = hit->GetRigidbody()) {
    body->AddForceAtPosition(direction * _pushForce, hit->point);
  }
}

void Gidrant::OnDisable() {
  _running = false;
  UpdateSystem::StopUpdate(*this);
}

}  // namespace Envirnoment
