/*
 * Runs one blast per aiming step: the detector fills the buffer, the forward axis is stored, and
 * each hit goes through the virtual OnHit, where subclasses add their effects. OnHit damages first
 * and pushes second, and `_damagedTargets` carries the record of who was hurt from one hit to the
 * next.
 */
#include "game/hands/area/area_hand.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/utility/referencing_utility.h"
#include "game/enemies/body/enemy_bone.h"

namespace Hands {

void AreaHand::Describe(engine::assets::TypeDescription<AreaHand>& d) {
  d.Inherit<ContinuousHand>()
      .Field("_config", &AreaHand::_config)
      .Field("_detector", &AreaHand::_detector);
}

bool AreaHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::AreaHandConfig*>(&config) != nullptr;
}

void AreaHand::TakeAim(Aim&, float deltaTime) {
  // A target left over from the previous step would take no damage in this one.
  _damagedTargets.Clear();
  Detection::CastDetector* detector = _detector.Get();
  _bufferAmount = detector != nullptr ? detector->Detect(_buffer) : 0;
  // OnHit reads this field, so it is set before the loop.
  _direction = GetTransform().Forward();
  for (int i = 0; i < _bufferAmount; ++i)
    OnHit(_buffer[static_cast<std::size_t>(i)], deltaTime);
}

void AreaHand::OnHit(const engine::physics::RaycastHit& hit, float deltaTime) {
  const engine::physics::Collider* collider = hit.GetCollider();
  if (collider == nullptr) return;
  auto* damagable = Utility::ReferencingUtility::GetPhysRef<Data::Contracts::IDamagable>(*collider);
  if (damagable != nullptr && _damagedTargets.Add(damagable->Target()))
    Damage(*damagable, deltaTime);
  if (_config == nullptr) return;
  // The bone is tried first, so a ragdoll part never takes the rigid body force as well.
  if (auto* bone = collider->GetGameObject().GetComponent<Enemies::EnemyBone>()) {
    const float push = _config->PuppetPushForce();
    const float fly = _config->PuppetFlyForce();
    if (push != 0.0f || fly != 0.0f)
      bone->HitMuscle(_direction * push + engine::Axis::Up * fly, bone->Position());
  } else if (engine::physics::Rigidbody* body = hit.GetRigidbody()) {
    body->AddForce(_direction * _config->PushForce() + engine::Axis::Up * _config->FlyForce());
    if (_config->Torque() > 0.0f) {
      // Swapping x and z turns the spin axis across the push: a push along (0, 0, 1) spins about
      // x, one along (1, 0, 0) about z.
      body->AddTorque(engine::Vector3(_direction.z, _direction.y, _direction.x) *
                      _config->Torque());
    }
  }
}

}  // namespace Hands
