#include "game/environment/coins/coin.h"

#include "engine/tween/tweens.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/update/update_system.h"
#include "game/progression/player_profile.h"

namespace Envirnoment {

using engine::tween::Tweens;
using UpdateSys::UpdateSystem;

void Coin::Describe(engine::assets::TypeDescription<Coin>& d) {
  d.Field("_currency", &Coin::_currency)
      .Field("_lifetime", &Coin::_lifetime)
      .Field("_startPos", &Coin::_startPos)
      .Field("_upPos", &Coin::_upPos)
      .Field("_particleSystem", &Coin::_particleSystem)
      .Field("_coinModel", &Coin::_coinModel)
      .Field("_sound", &Coin::_sound);
}

void Coin::OnCommission() {
  if (engine::render::ParticleSystem* sparkle = _particleSystem.Get()) sparkle->Play();
  _timer = _lifetime;
  Profile::PlayerProfile::SetSoftCurrency(Profile::PlayerProfile::SoftCurrency() + _currency);
  PlayAnimation();
  UpdateSystem::StartUpdate(*this);
}

void Coin::PlayAnimation() {
  Audio::AudioEventExt::PoolPlay(_sound, GetTransform().Position(), nullptr);
  engine::Transform* model = _coinModel.Get();
  if (model == nullptr) return;
  _animation.Kill();
  model->SetLocalPosition(_startPos);
  model->SetLocalScale(engine::Vector3(0.0f));
  _animation = Tweens::NewSequence();
  _animation.Append(Tweens::LocalMove(*model, _upPos, 0.4f))
      .Join(Tweens::Scale(*model, engine::Vector3(0.7f), 0.4f))
      .Append(Tweens::Rotate(*model, {270.0f, 0.0f, 180.0f}, 0.18f))
      .Append(Tweens::Rotate(*model, {270.0f, 0.0f, 360.0f}, 0.18f))
      .Append(Tweens::Scale(*model, engine::Vector3(0.0f), 0.4f));
}

void Coin::OnSystemUpdate(float deltaTime) {
  if (_timer <= 0.0f) {
    Decommission();
    return;
  }
  _timer -= deltaTime;
}

void Coin::Decommission() {
  if (!IsCommissioned()) return;
  if (engine::render::ParticleSystem* sparkle = _particleSystem.Get()) sparkle->Clear();
  _animation.Kill();
  TrackedPoolElement::Decommission();
}

void Coin::OnDisable() {
  UpdateSystem::StopUpdate(*this);
}

}  // namespace Envirnoment
