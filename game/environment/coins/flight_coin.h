#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/core/pooling/pool_element_base.h"
#include "game/core/tweening/tweener.h"
#include "game/core/update/updatables.h"

namespace FX::CoinFX {

// One coin of a flying-coin effect: after `_fadeInDelay` it flies in a straight line from its
// start to its destination's current position (a moving destination is followed), arriving
// after its duration; then it fires the hub's `CoinFlightComplete` and returns to its pool.
// Times are on the game clock.
class FlightCoin final : public Pooling::PoolElement, public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<FlightCoin>& d);

  // A coin in flight is never taken back by the auto pooler's sweep.
  bool IsAvailable() const override { return false; }

  // Under `parent`, keeping its local pose (a coin of a canvas takes the canvas's space).
  void AttachTo(engine::Transform* parent);
  void SetPosition(const engine::Vector3& pos);
  // Starts a flight; `duration` is varied by up to `_durationRnd` either way. A flight of no
  // time arrives at its first update after the fade-in.
  void DoAnimation(const engine::Vector3& initialPoint, engine::Transform& endPoint,
                   float duration);

  // Counts the flights, so that an effect can tell its own coin from the same coin flying again
  // for someone else.
  std::uint32_t Flight() const noexcept { return _flight; }
  float Duration() const noexcept { return _duration; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void OnDisable() override;

 private:
  float _durationRnd = 0.02f;
  float _fadeInDelay = 0.1f;
  std::vector<engine::Ref<Tweening::ABTweener>> _tweeners;

  engine::Vector3 _initialPoint{0.0f};
  engine::Ref<engine::Transform> _endPoint;
  // Where the destination was last seen, should it go before the coin arrives.
  engine::Vector3 _lastEndPoint{0.0f};
  float _duration = 0.0f;
  float _startTime = 0.0f;
  std::uint32_t _flight = 0;
};

}  // namespace FX::CoinFX
