#include "game/level/player/stats_tracker.h"

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/saturating.h"
#include "game/progression/player_profile.h"

namespace Player {

namespace {

engine::Ref<StatsTracker>& TheInstance() {
  static engine::Ref<StatsTracker> instance;
  return instance;
}

}  // namespace

void StatsTracker::Describe(engine::assets::TypeDescription<StatsTracker>&) {}

StatsTracker* StatsTracker::Instance() {
  return TheInstance().Get();
}

void StatsTracker::Awake() {
  if (TheInstance() && TheInstance() != this) {
    engine::Destroy(GetGameObject());
    return;
  }
  TheInstance() = this;
  using Profile::PlayerProfile;
  _killingsBeforeLevel = PlayerProfile::Killings();
  BindToLifetime(Data::Hub::EnemyDied.Subscribe([](Enemies::Enemy* const&) {
    PlayerProfile::SetKillings(Utility::SaturatingAdd(PlayerProfile::Killings(), 1));
  }));
  BindToLifetime(Data::Hub::LevelStarted.Subscribe([this] {
    _killingsBeforeLevel = PlayerProfile::Killings();
    _collectedCoins = 0;
    _softCurrencyBeforeLevel = PlayerProfile::SoftCurrency();
  }));
  BindToLifetime(Data::Hub::SoftCurrencyChanged.Subscribe(
      [this](const std::int64_t& value) { _collectedCoins = value - _softCurrencyBeforeLevel; }));
}

}  // namespace Player
