#include "game/environment/coins/flight_coin_fx.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/update_system.h"

namespace FX::CoinFX {

using UpdateSys::UpdateSystem;

void FlightCoinFX::Describe(engine::assets::TypeDescription<FlightCoinFX>& d) {
  d.Field("_durationPerCoin", &FlightCoinFX::_durationPerCoin)
      .Field("_delayBetweenSpawns", &FlightCoinFX::_delayBetweenSpawns)
      .Field("_rndDelay", &FlightCoinFX::_rndDelay)
      .Field("_coinsToSpawn", &FlightCoinFX::_coinsToSpawn)
      .Field("_coinSpawnBatch", &FlightCoinFX::_coinSpawnBatch)
      .Field("_randomizationOffset", &FlightCoinFX::_randomizationOffset)
      .Field("_coinTemplate", &FlightCoinFX::_coinTemplate)
      .Field("_coinStart", &FlightCoinFX::_coinStart)
      .Field("_coinDestination", &FlightCoinFX::_coinDestination)
      .Field("_attachToTrm", &FlightCoinFX::_attachToTrm);
}

void FlightCoinFX::Awake() {
  BindToLifetime(Data::Hub::Cleanup.Subscribe([this] { ReturnCoins(); }));
}

std::span<const std::string_view> FlightCoinFX::CallbackMethods() const {
  static constexpr std::string_view kMethods[] = {"DoAnimation"};
  return kMethods;
}

void FlightCoinFX::OnCallback(std::string_view) {
  DoAnimation();
}

void FlightCoinFX::DoAnimation() {
  _coins.clear();
  _spawnedCoins = 0;
  UpdateSystem::StartUpdate(*this);
}

void FlightCoinFX::OnSystemUpdate(float) {
  _delayTimer -= engine::Time::Delta();
  if (_delayTimer > 0.0f) return;
  if (_coinSpawnBatch > 0) SendBatch();
  if (static_cast<float>(_spawnedCoins) >= _coinsToSpawn) {
    UpdateSystem::StopUpdate(*this);
    Complete.OnNext();
  }
}

void FlightCoinFX::SendBatch() {
  engine::Transform* start = _coinStart.Get();
  engine::Transform* destination = _coinDestination.Get();
  if (_coinTemplate == nullptr || start == nullptr || destination == nullptr) {
    // Nothing can fly; the run ends as if every coin had gone.
    engine::Log::Warning("FlightCoinFX:: \"" + GetGameObject().Path() +
                         "\" needs a coin template, a start and a destination; no coins fly.");
    _spawnedCoins = static_cast<int>(_coinsToSpawn);
    return;
  }
  for (int i = 0; i < _coinSpawnBatch && static_cast<float>(_spawnedCoins) < _coinsToSpawn; ++i) {
    FlightCoin* coin = Pooling::PoolingExt::Pool<FlightCoin>(*_coinTemplate);
    if (coin == nullptr) return;
    coin->AttachTo(_attachToTrm.Get());
    coin->GetTransform().SetLocalScale(engine::Vector3(1.0f));
    const engine::Vector3 from =
        start->Position() +
        engine::Vector3(engine::Random::Range(-_randomizationOffset.x, _randomizationOffset.x),
                        engine::Random::Range(-_randomizationOffset.y, _randomizationOffset.y),
                        0.0f);
    coin->SetPosition(from);
    coin->DoAnimation(from, *destination, _durationPerCoin);
    _coins.push_back({coin, coin->Flight()});
    ++_spawnedCoins;
    _delayTimer = _delayBetweenSpawns + engine::Random::Range(-_rndDelay, _rndDelay);
  }
}

void FlightCoinFX::ReturnCoins() {
  for (const SentCoin& sent : _coins) {
    FlightCoin* coin = sent.coin.Get();
    // A coin that arrived may be flying again for another effect: only this run's flight goes.
    if (coin != nullptr && coin->Flight() == sent.flight) coin->Decommission();
  }
  _coins.clear();
}

void FlightCoinFX::OnDisable() {
  UpdateSystem::StopUpdate(*this);
  ReturnCoins();
}

}  // namespace FX::CoinFX
