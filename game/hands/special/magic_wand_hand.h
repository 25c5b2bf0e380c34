#pragma once

#include <span>
#include <string_view>

#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/callback_list.h"
#include "game/hands/beam/beam_hand.h"
#include "game/hands/special/weapon_fetch.h"

namespace Hands {

// A beam from a fetched wand: it aims only once its fetch clip has brought the wand and made it
// ready. A hit enemy is shoved as a whole besides its bone's knock: its movement is warped along
// the muzzle's axis by `PushForce`, scaled by the step, so the shove is the same at any frame rate.
class MagicWandHand final : public BeamHand, public engine::ui::CallbackReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<MagicWandHand>& d);

  bool WeaponReady() const override { return _fetch.Ready(); }

  // The fetch clip's key frames.
  void GetWeapon() { _fetch.Show(_weapon.Get()); }
  void OnWeaponReady() { _fetch.SetReady(); }
  std::span<const std::string_view> CallbackMethods() const override {
    return WeaponFetch::CallbackMethods();
  }
  void OnCallback(std::string_view method) override { _fetch.OnCallback(method, _weapon.Get()); }

 protected:
  void Awake() override;
  void OnEnable() override;
  // The bone's knock, then the whole enemy shoved: its movement warped by `PushForce`.
  void PushBone(Enemies::EnemyBone& bone, const engine::Vector3& dir,
                const engine::Vector3& point) override;

 private:
  engine::Ref<engine::GameObject> _weapon;
  WeaponFetch _fetch;
};

}  // namespace Hands
