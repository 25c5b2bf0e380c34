#include "game/hands/special/magic_wand_hand.h"

#include "engine/physics/rigidbody.h"
#include "game/core/hub/hub.h"
#include "game/enemies/body/enemy_bone.h"

namespace Hands {

void MagicWandHand::Describe(engine::assets::TypeDescription<MagicWandHand>& d) {
  d.Inherit<BeamHand>().Field("_weapon", &MagicWandHand::_weapon);
}

void MagicWandHand::Awake() {
  BeamHand::Awake();
  BindToLifetime(Data::Hub::SwitchHand.Subscribe([this] { _fetch.Switch({_animator.Get()}); }));
}

void MagicWandHand::OnEnable() {
  _fetch.Hide(_weapon.Get());
}

void MagicWandHand::OnHitCollider(const engine::physics::RaycastHit& hit,
                                  const engine::Vector3& dir, float deltaTime) {
  const engine::physics::Collider* collider = hit.GetCollider();
  if (collider == nullptr) return;
  DamageCollider(*collider, deltaTime);
  if (_config == nullptr) return;
  const engine::GameObject& object = collider->GetGameObject();
  if (auto* bone = object.GetComponent<Enemies::EnemyBone>()) {
    if (_config->PuppetPushForce() != 0.0f)
      bone->HitMuscle(dir * _config->PuppetPushForce(), hit.point);
    bone->PushEnemy(dir, hit.point, _config->PushForce());
  } else if (auto* body = object.GetComponent<engine::physics::Rigidbody>()) {
    body->AddForceAtPosition(dir * _config->PushForce(), hit.point);
  }
}

}  // namespace Hands
