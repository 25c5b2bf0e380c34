/*
 * Arms, aims and releases flower bombs on top of the shared throw cycle. Tap clears `_flowerReady`
 * through StartThrow and stores a direction; the release frame later runs Release, which fills a
 * pooled flower from the config and launches it. FetchAnother and GetWeapon can each set the flag
 * again, but GetWeapon alone shows the flower in the hand.
 */
#include "game/hands/throwing/flower_hand.h"

#include "game/hands/throwing/flower.h"

namespace Hands {

void FlowerHand::Describe(engine::assets::TypeDescription<FlowerHand>& d) {
  d.Inherit<ThrowingHand>()
      .Field("_config", &FlowerHand::_config)
      .Field("_flowerOrigin", &FlowerHand::_flowerOrigin)
      .Field("_flowerTemplate", &FlowerHand::_flowerTemplate)
      .Field("_fakeFlower", &FlowerHand::_fakeFlower)
      .Field("_flowerThrowSound", &FlowerHand::_flowerThrowSound);
}

bool FlowerHand::TakesConfig(const Data::Hands::HandConfig& config) const {
  return dynamic_cast<const Data::Hands::FlowerHandConfig*>(&config) != nullptr;
}

void FlowerHand::OnEnable() {
  if (engine::GameObject* flower = _fakeFlower.Get()) flower->SetActive(false);
}

void FlowerHand::GetWeapon() {
  _flowerReady = true;
  if (engine::GameObject* flower = _fakeFlower.Get()) flower->SetActive(true);
}

void FlowerHand::Tap(const engine::Ray& ray) {
  if (StartThrow(_flowerReady)) CalculateDirection(ray);
}

void FlowerHand::Release() {
  engine::GameObject* held = _fakeFlower.Get();
  // Hidden before the bomb appears; its transform still supplies the rotation copied below.
  if (held != nullptr) held->SetActive(false);
  const engine::Transform& origin = Origin();
  // With no flower to launch, the sound and the fetch still follow, so the hand doesn't stay
  // unready.
  if (Flower* flower = TakeProjectile<Flower>(_flowerTemplate)) {
    flower->GetTransform().SetPosition(origin.Position());
    flower->Element = _config->Element();
    flower->SetDirection(_throwDirection);
    if (held != nullptr) flower->GetTransform().SetRotation(held->GetTransform().Rotation());
    flower->MaxDamage = _config->MaxDamage();
    flower->MaxPuppetPushForce = _config->MaxPuppetPushForce();
    flower->MaxImpulse = _config->MaxImpulse();
    flower->Speed = _config->Speed();
    flower->MaxDistance = _config->MaxDistance();
    flower->VelocityReduction = _config->VelocityReduction();
    flower->ExplosionRadius = _config->ExplosionRadius();
    // Comes last because it works out the velocity and flight time from the direction, Speed and
    // MaxDistance set above.
    flower->Launch(_config->Mass(), _config->Torque());
  }
  PlayAt(_flowerThrowSound, origin);
  StartRoutine(FetchAnother(_flowerReady));
}

}  // namespace Hands
