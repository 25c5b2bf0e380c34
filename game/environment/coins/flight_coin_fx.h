#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "engine/ui/callback_list.h"
#include "game/core/update/updatables.h"
#include "game/environment/coins/flight_coin.h"

namespace FX::CoinFX {

// Sends a stream of coins from `_coinStart` (each offset at random by up to
// `_randomizationOffset`) to `_coinDestination`: `_coinSpawnBatch` coins at a time, a batch
// every `_delayBetweenSpawns` ± `_rndDelay` seconds, until `_coinsToSpawn` have gone; then it
// fires `Complete`. With a batch of 0 a run never sends a coin and never completes (the
// validator warns of it). A run is started by `DoAnimation`, which a scene wires as a callback
// ("DoAnimation").
//
// The coins of a run return to their pool at once on the hub's `Cleanup` and when the effect is
// disabled (which also ends the run); a cleanup leaves the run going.
class FlightCoinFX final : public engine::Component,
                           public UpdateSys::IUpdatable,
                           public engine::ui::CallbackReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<FlightCoinFX>& d);

  engine::rx::Subject<engine::rx::Unit> Complete;

  void DoAnimation();
  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  void OnSystemUpdate(float deltaTime) override;

  int SpawnedCoins() const noexcept { return _spawnedCoins; }
  int CoinSpawnBatch() const noexcept { return _coinSpawnBatch; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct SentCoin {
    engine::Ref<FlightCoin> coin;
    std::uint32_t flight = 0;
  };

  void SendBatch();
  void ReturnCoins();

  float _durationPerCoin = 0.3f;
  float _delayBetweenSpawns = 0.1f;
  float _rndDelay = 0.02f;
  float _coinsToSpawn = 20.0f;
  int _coinSpawnBatch = 5;
  engine::Vector2 _randomizationOffset{100.0f, 100.0f};
  const engine::assets::Template* _coinTemplate = nullptr;
  engine::Ref<engine::Transform> _coinStart;
  engine::Ref<engine::Transform> _coinDestination;
  engine::Ref<engine::Transform> _attachToTrm;

  std::vector<SentCoin> _coins;
  int _spawnedCoins = 0;
  float _delayTimer = 0.0f;
};

}  // namespace FX::CoinFX
