#pragma once

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

// Throws knives: it aims when tapped, and its knife is back in the hand (and ready) half a second
// after each release. It has no fetch: whenever the hand is brought out its knife is there and
// ready, also after a switch in the middle of a throw.
class KnifeHand final : public ThrowingHand {
 public:
  static void Describe(engine::assets::TypeDescription<KnifeHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void Tap(const engine::Ray& ray) override;

  bool KnifeReady() const noexcept { return _knifeReady; }

 protected:
  void OnEnable() override;
  void Release() override;
  const engine::assets::Template* ProjectileTemplate() const override { return _knifeTemplate; }
  engine::Transform* LaunchPoint() const override { return _knifeOrigin.Get(); }

 private:
  engine::Routine Reload();

  const Data::Hands::KnifeHandConfig* _config = nullptr;
  engine::Ref<engine::Transform> _knifeOrigin;
  const engine::assets::Template* _knifeTemplate = nullptr;
  engine::Ref<engine::GameObject> _fakeKnife;
  const Audio::AudioEvent* _knifeThrowSound = nullptr;
  bool _knifeReady = true;
};

}  // namespace Hands
