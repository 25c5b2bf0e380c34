#include "game/level/flow/level_progress_handler.h"

#include "engine/core/log.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/engine_ext.h"
#include "game/core/utility/saturating.h"
#include "game/level/spawning/level_order.h"
#include "game/progression/player_profile.h"

namespace Levels {

using Data::Hub;
using Profile::PlayerProfile;

void LevelProgressHandler::Describe(engine::assets::TypeDescription<LevelProgressHandler>& d) {
  d.Field("_locationOrderConfig", &LevelProgressHandler::_locationOrderConfig);
}

void LevelProgressHandler::Awake() {
  BindToLifetime(Hub::LevelGenerationCompleted.Subscribe(
      [this](const Data::Levels::LevelMetaData& meta) { _levelReward = meta.Reward; }));
  BindToLifetime(Hub::LevelStarted.Subscribe([this] {
    _levelStarted = true;
    _playerFinished = false;
  }));
  // Leaving for the lobby closes the gate with no result, so a late attack or finish ends nothing.
  BindToLifetime(Hub::RequestLobbyTransition.Subscribe([this] { _levelStarted = false; }));
  // This handler and the `PlayerFinished` one each store their own half and test the other, so
  // whichever signal comes second completes the level.
  BindToLifetime(Hub::LevelProgressChanged.Subscribe([this](const float& progress) {
    _levelProgress = progress;
    if (progress >= 1.0f && _playerFinished) Complete();
  }));
  BindToLifetime(Hub::PlayerFinished.Subscribe([this] {
    _playerFinished = true;
    if (_levelProgress >= 1.0f) Complete();
  }));
  BindToLifetime(Hub::EnemyAttack.Subscribe([this] { Fail(); }));
}

void LevelProgressHandler::Complete() {
  if (!_levelStarted) return;
  _levelStarted = false;
  PlayerProfile::SetSoftCurrency(
      Utility::SaturatingAdd<std::int64_t>(PlayerProfile::SoftCurrency(), _levelReward));
  Hub::LevelComplete.OnNext();
  AdvanceSavedPosition();
  // A level's end is progress worth keeping at once: a crash or kill before the next pause
  // would otherwise lose the reward and the level reached.
  PlayerProfile::SaveData();
}

void LevelProgressHandler::AdvanceSavedPosition() {
  if (_locationOrderConfig == nullptr) {
    engine::Log::Error(Utility::EngineExt::ComponentName(*this) +
                       "No LocationOrderConfig is assigned; the saved level position stays.");
    return;
  }
  const LevelPosition current{PlayerProfile::ActualLocationIndex(),
                              PlayerProfile::LocationLevelIndex()};
  const LevelOrder::Advance advance = LevelOrder::AfterCompletion(*_locationOrderConfig, current);
  if (advance.NewLocation)
    PlayerProfile::SetVisualLocationIndex(
        Utility::SaturatingAdd(PlayerProfile::VisualLocationIndex(), 1));
  PlayerProfile::SetActualLocationIndex(advance.Next.LocationIndex);
  PlayerProfile::SetLocationLevelIndex(advance.Next.LevelIndex);
  PlayerProfile::SetVisualLevelIndex(Utility::SaturatingAdd(PlayerProfile::VisualLevelIndex(), 1));
}

void LevelProgressHandler::Fail() {
  if (!_levelStarted) return;
  _levelStarted = false;
  Hub::LevelFailed.OnNext();
  PlayerProfile::SaveData();
}

}  // namespace Levels
