#include "game/hands/special/magic_wand_hand.h"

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

void MagicWandHand::PushBone(Enemies::EnemyBone& bone, const engine::Vector3& dir,
                             const engine::Vector3& point) {
  BeamHand::PushBone(bone, dir, point);
  if (_config != nullptr) bone.PushEnemy(dir, point, _config->PushForce());
}

}  // namespace Hands
