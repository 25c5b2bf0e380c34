#pragma once

#include "engine/core/game_object.h"
#include "game/hands/config/thrown_body_hand_config.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

// Throws flower bombs. It aims when tapped; the bomb leaves turned as the flower in the hand
// was. After each throw the left hand fetches a new flower (the hub's `GetWeapon`) while this
// hand's model plays its own fetch, which puts the flower back in the hand. Ready again half a
// second after the throw, or when the fetch brings the flower, whichever comes first.
class FlowerHand final : public ThrowingHand {
 public:
  static void Describe(engine::assets::TypeDescription<FlowerHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void Tap(const engine::Ray& ray) override;
  // The flower is in the hand and may be thrown.
  void GetWeapon() override;

  bool FlowerReady() const noexcept { return _flowerReady; }

 protected:
  void OnEnable() override;
  void Release() override;
  const engine::assets::Template* ProjectileTemplate() const override { return _flowerTemplate; }
  engine::Transform* LaunchPoint() const override { return _flowerOrigin.Get(); }

 private:
  const Data::Hands::FlowerHandConfig* _config = nullptr;
  engine::Ref<engine::Transform> _flowerOrigin;
  const engine::assets::Template* _flowerTemplate = nullptr;
  engine::Ref<engine::GameObject> _fakeFlower;
  const Audio::AudioEvent* _flowerThrowSound = nullptr;
  bool _flowerReady = true;
};

}  // namespace Hands
