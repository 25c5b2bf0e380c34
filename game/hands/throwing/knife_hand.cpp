/*
 * Throws pooled knives and brings the hand's own knife back after a timed wait. Tap clears
 * `_knifeReady` and aims, the release frame runs Release, and Reload then shows the knife and sets
 * the flag together. OnEnable restores both too, because a reload cut short by putting the hand
 * away never gets that far.
 */
#include "game/hands/throwing/knife_hand.h"

#include "game/hands/throwing/knife.h"

namespace Hands {

void KnifeHand::Describe(engine::assets::TypeDescription<KnifeHand>& d) {
  d.Inherit<ThrowingHand>()
      .Field("_config", &KnifeHand::_config)
      .Field("_knifeOrigin", &KnifeHand::_knifeOrigin)
      .Field("_knifeTemplate", &KnifeHand::_knifeTemplate)
      .Field("_fakeKnife", &KnifeHand::_fakeKnife)
      .Field("_knifeThrowSound", &KnifeHand::_knifeThrowSound);
}

bool KnifeHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::KnifeHandConfig*>(&config) != nullptr;
}

void KnifeHand::OnEnable() {
  // Whatever throw was under way ended when the hand was put away.
  if (engine::GameObject* knife = _fakeKnife.Get()) knife->SetActive(true);
  _knifeReady = true;
}

void KnifeHand::Tap(const engine::Ray& ray) {
  if (StartThrow(_knifeReady)) CalculateDirection(ray);
}

void KnifeHand::Release() {
  if (engine::GameObject* knife = _fakeKnife.Get()) knife->SetActive(false);
  const engine::Transform& origin = Origin();
  // Without a pooled knife the throw is spent, yet the reload still starts and makes the hand
  // ready again.
  if (Knife* knife = TakeProjectile<Knife>(_knifeTemplate)) {
    knife->GetTransform().SetPosition(origin.Position());
    knife->Element = _config->Element();
    knife->SetDirection(_throwDirection);
    knife->Damage = _config->CardDamage();
    knife->Speed = _config->CardSpeed();
    knife->PuppetPushForce = _config->PuppetPushForce();
    // The same mask serves the aiming ray in CalculateDirection, so aim and flight agree on what
    // can be hit.
    knife->Layers = _layers;
    knife->Launch();
  }
  PlayAt(_knifeThrowSound, origin);
  StartRoutine(Reload());
}

engine::Routine KnifeHand::Reload() {
  co_await ReloadWait();
  if (engine::GameObject* knife = _fakeKnife.Get()) knife->SetActive(true);
  _knifeReady = true;
}

}  // namespace Hands
