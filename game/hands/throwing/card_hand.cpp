/*
 * Aims, throws and replaces the cards of one hand. An accepted tap only stores its ray; `Release`
 * uses it later, sending out a card with the face the hand was showing. `Reload` then waits and
 * draws the next face, which makes the hand ready again. `_config` must be set before a card is
 * thrown, since the card's values are read from it.
 */
#include "game/hands/throwing/card_hand.h"

#include "engine/core/random.h"
#include "game/core/hub/hub.h"
#include "game/hands/throwing/card.h"
#include "game/progression/player_profile.h"

namespace Hands {

void CardHand::Describe(engine::assets::TypeDescription<CardHand>& d) {
  d.Inherit<ThrowingHand>()
      .Field("_config", &CardHand::_config)
      .Field("_cardOrigin", &CardHand::_cardOrigin)
      .Field("_cardTemplate", &CardHand::_cardTemplate)
      .Field("_fakeCard", &CardHand::_fakeCard)
      .Field("_weapon", &CardHand::_weapon)
      .Field("_cardThrowSound", &CardHand::_cardThrowSound);
}

bool CardHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  // Only the type decides: a `KnifeHandConfig` or anything derived from it is accepted.
  return dynamic_cast<const Data::Hands::KnifeHandConfig*>(&config) != nullptr;
}

void CardHand::Awake() {
  ThrowingHand::Awake();
  if (!Profile::PlayerProfile::TurorialPassed()) {
    BindToLifetime(
        Data::Hub::TutorGetWeapon.Subscribe([this] { SetModelTrigger(kGetWeaponTrigger); }));
  }
  BindToLifetime(Data::Hub::SwitchHand.Subscribe([this] { SetModelTrigger(kGetWeaponTrigger); }));
}

void CardHand::Start() {
  // The model's animator has its states only once it is enabled, which, inside the hand's own
  // hierarchy, comes after the hand wakes.
  if (Profile::PlayerProfile::TurorialPassed()) return;
  if (ThrowingHandModel* model = _model.Get()) {
    if (engine::anim::Animator* animator = model->Animator()) animator->Play(kTutorialIdleState);
  }
}

void CardHand::OnEnable() {
  // Hidden on every enable until `GetWeapon` shows it, so the hand comes out empty.
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(false);
}

void CardHand::GetWeapon() {
  GetRndCard();
  if (engine::GameObject* weapon = _weapon.Get()) weapon->SetActive(true);
}

void CardHand::GetRndCard() {
  _rndCard = engine::Random::Range(0, static_cast<int>(_fakeCard.size()));
  for (std::size_t i = 0; i < _fakeCard.size(); ++i) {
    if (engine::GameObject* face = _fakeCard[i].Get())
      face->SetActive(static_cast<int>(i) == _rndCard);
  }
  _cardReady = true;
}

void CardHand::Tap(const engine::Ray& ray) {
  // A refused tap leaves `_ray` alone, so it cannot change the aim of a throw already under way.
  if (StartThrow(_cardReady)) _ray = ray;
}

void CardHand::Release() {
  for (const auto& face : _fakeCard) {
    if (engine::GameObject* shown = face.Get()) shown->SetActive(false);
  }
  const engine::Transform& origin = Origin();
  // Without a card from `TakeProjectile` the sound and the reload still run, so the hand gets its
  // next card regardless.
  if (Card* card = TakeProjectile<Card>(_cardTemplate)) {
    card->GetTransform().SetPosition(origin.Position());
    card->Element = _config->Element();
    CalculateDirection(_ray);
    card->SetDirection(_throwDirection);
    card->Damage = _config->CardDamage();
    card->Speed = _config->CardSpeed();
    card->PuppetPushForce = _config->PuppetPushForce();
    card->Layers = _layers;
    // `_rndCard` still holds the face just hidden in the hand; the reload started below draws the
    // new one.
    card->Launch(_rndCard);
  }
  PlayAt(_cardThrowSound, origin);
  StartRoutine(Reload());
}

engine::Routine CardHand::Reload() {
  co_await ReloadWait();
  GetRndCard();
}

}  // namespace Hands
