#include "game/environment/coins/flight_coin.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/hub/hub.h"
#include "game/core/update/update_system.h"

namespace FX::CoinFX {

using UpdateSys::UpdateSystem;

void FlightCoin::Describe(engine::assets::TypeDescription<FlightCoin>& d) {
  d.Field("_durationRnd", &FlightCoin::_durationRnd)
      .Field("_fadeInDelay", &FlightCoin::_fadeInDelay)
      .Field("_tweeners", &FlightCoin::_tweeners);
}

void FlightCoin::AttachTo(engine::Transform* parent) {
  GetTransform().SetParent(parent, false);
}

void FlightCoin::SetPosition(const engine::Vector3& pos) {
  GetTransform().SetPosition(pos);
}

void FlightCoin::DoAnimation(const engine::Vector3& initialPoint, engine::Transform& endPoint,
                             float duration) {
  ++_flight;
  _duration = duration + engine::Random::Range(-_durationRnd, _durationRnd);
  _startTime = engine::Time::GameTime() + _fadeInDelay;
  _initialPoint = initialPoint;
  _endPoint = endPoint;
  _lastEndPoint = endPoint.Position();
  for (const auto& tweener : _tweeners) {
    if (Tweening::ABTweener* t = tweener.Get()) {
      t->ForceA();
      t->DoB();
    }
  }
  UpdateSystem::StartUpdate(*this);
}

void FlightCoin::OnSystemUpdate(float) {
  if (const engine::Transform* end = _endPoint.Get()) _lastEndPoint = end->Position();
  const float elapsed = engine::Time::GameTime() - _startTime;
  const float t = _duration > 0.0f ? elapsed / _duration : (elapsed >= 0.0f ? 1.0f : 0.0f);
  const float k = std::clamp(t, 0.0f, 1.0f);
  GetTransform().SetPosition(_initialPoint + (_lastEndPoint - _initialPoint) * k);
  if (t < 1.0f) return;
  UpdateSystem::StopUpdate(*this);
  Data::Hub::CoinFlightComplete.OnNext();
  Decommission();
}

void FlightCoin::OnDisable() {
  UpdateSystem::StopUpdate(*this);
}

}  // namespace FX::CoinFX
