#pragma once

#include "engine/core/game_object.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

// Releases doves. The tap's ray is kept and aimed at the release; after each release the left
// hand fetches a new dove (the hub's `GetWeapon`) while this hand's model plays its own fetch,
// which puts the dove back in the hand. Ready again half a second after the release, or when the
// fetch brings the dove, whichever comes first.
class DoveHand final : public ThrowingHand {
 public:
  static void Describe(engine::assets::TypeDescription<DoveHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void Tap(const engine::Ray& ray) override;
  // The dove is in the hand and may be released.
  void GetWeapon() override;

  bool DoveReady() const noexcept { return _weaponReady; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Release() override;
  const engine::assets::Template* ProjectileTemplate() const override { return _doveTemplate; }
  engine::Transform* LaunchPoint() const override { return _weaponOrigin.Get(); }

 private:
  const Data::Hands::DoveHandConfig* _config = nullptr;
  engine::Ref<engine::Transform> _weaponOrigin;
  const engine::assets::Template* _doveTemplate = nullptr;
  engine::Ref<engine::GameObject> _weapon;
  const Audio::AudioEvent* _shotSound = nullptr;
  engine::Ray _ray;
  bool _weaponReady = true;
};

}  // namespace Hands
