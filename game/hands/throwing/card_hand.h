#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "game/hands/config/knife_hand_config.h"
#include "game/hands/throwing/throwing_hand.h"

namespace Hands {

// Throws cards. The tap's ray is kept and aimed at the release; each new card in the hand shows
// a face drawn from the game's random generator, and the card thrown shows the same face. The
// weapon is fetched when the hand is brought out (the fetch animation calls `GetWeapon`), on
// every switch of hands and, until the tutorial is passed, when the tutorial hands it a card;
// until then the hand idles empty ("Base Layer.Idle.Card_idle").
class CardHand final : public ThrowingHand {
 public:
  static constexpr const char* kTutorialIdleState = "Base Layer.Idle.Card_idle";

  static void Describe(engine::assets::TypeDescription<CardHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void Tap(const engine::Ray& ray) override;
  // A new face in the hand, and the card shown.
  void GetWeapon() override;

  bool CardReady() const noexcept { return _cardReady; }
  int RndCard() const noexcept { return _rndCard; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Release() override;
  const engine::assets::Template* ProjectileTemplate() const override { return _cardTemplate; }
  engine::Transform* LaunchPoint() const override { return _cardOrigin.Get(); }

 private:
  engine::Routine Reload();
  // Draws the face of the next card, shows only that face and makes the hand ready.
  void GetRndCard();

  const Data::Hands::KnifeHandConfig* _config = nullptr;
  engine::Ref<engine::Transform> _cardOrigin;
  const engine::assets::Template* _cardTemplate = nullptr;
  std::vector<engine::Ref<engine::GameObject>> _fakeCard;
  engine::Ref<engine::GameObject> _weapon;
  const Audio::AudioEvent* _cardThrowSound = nullptr;
  engine::Ray _ray;
  int _rndCard = 0;
  bool _cardReady = true;
};

}  // namespace Hands
