/*
 * Turns the stops under a spline into a playable level. `Start` gathers the stops, wires them and
 * the player to this component and makes stop 0 current; the hub's `LevelStarted` then activates
 * it. From there two events take turns: the player's `ControlPointReached` activates the current
 * stop, and a stop's `Passed` runs `Continue`, which moves the index on and sets the player moving
 * again. The current index and the reference to the current stop change together in
 * `SetCurrentControlPoint`, so the two should not be set elsewhere.
 */
#include "game/level/flow/level_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/core/utility/engine_ext.h"
#include "game/level/data/game_settings.h"
#include "game/level/player/player_controller.h"
#include "game/progression/player_profile.h"

namespace Levels {

using Data::Hub;

namespace {

// `asking` serves only to name the component in the warning; without settings the default count is
// used and the level still runs.
int PassiveLevelsCount(const engine::Component& asking) {
  if (const GameSettings* settings = GameSettings::Instance())
    return settings->PassiveLevelsCount();
  engine::Log::Warning(
      Utility::EngineExt::ComponentName(asking) + "There are no game settings; the first " +
      std::to_string(Data::GameSettingsConfig::DefaultPassiveLevelsCount) + " levels are passive.");
  return Data::GameSettingsConfig::DefaultPassiveLevelsCount;
}

}  // namespace

void LevelManager::Describe(engine::assets::TypeDescription<LevelManager>& d) {
  d.Field("_continueDelay", &LevelManager::_continueDelay)
      .Field("_startLevelDelay", &LevelManager::_startLevelDelay)
      .Field("_spline", &LevelManager::_spline);
}

// The list order decides everything downstream: the index of a stop, which one is the start and
// which the finish.
std::vector<ControlPoint*> LevelManager::StopsOf(const engine::spline::Spline& spline) {
  std::vector<ControlPoint*> stops;
  spline.GetGameObject().GetComponentsInChildren(stops);
  return stops;
}

// With three stops only index 2 is the finish; with a single stop, index 0 is start and finish at
// once.
bool LevelManager::CurrentControlPointIsFinish() const noexcept {
  return !_controlPoints.empty() &&
         _currentControlPointIndex == static_cast<int>(_controlPoints.size()) - 1;
}

void LevelManager::Start() {
  _waitForContinue = Utility::Wait::SecondsWait{_continueDelay};
  _mainCamera = engine::render::Camera::Main();
  // Publishes 0 to listeners that outlive the scene; `LevelProgressHandler` would otherwise still
  // hold the 1 of the level before.
  ResetProgress();

  const std::string name = Utility::EngineExt::ComponentName(*this);
  engine::spline::Spline* spline = _spline.Get();
  if (spline != nullptr) {
    for (ControlPoint* stop : StopsOf(*spline))
      _controlPoints.emplace_back(stop);
  } else {
    engine::Log::Error(name + "No spline is assigned; the level has no path.");
  }
  // The setup goes on after this error. A lone stop fires `PlayerFinished` when passed, but the
  // progress is still 0, so the level does not complete.
  if (spline != nullptr && _controlPoints.size() < 2) {
    engine::Log::Error(name + "The level has " + std::to_string(_controlPoints.size()) +
                       " stops; it needs a start and a finish, so it cannot be completed.");
  }

  _player = engine::World::Current()->FindFirstActive<Player::PlayerController>();
  if (Player::PlayerController* player = _player.Get()) {
    if (spline != nullptr) player->SetSpline(*spline);
    BindToLifetime(player->ControlPointReached.Subscribe(
        [this](ControlPoint* const& point) { OnControlPointReached(point); }));
  } else {
    engine::Log::Warning(name + "No player is in the scenes; nobody rides the path.");
  }

  if (!_mainCamera) {
    engine::Log::Warning(name + "There is no main camera; enemies out of view are not killed.");
  }

  // With a count of 3, visual indexes 0, 1 and 2 are passive and 3 is not. The answer is the same
  // for each stop of the level.
  const bool passive = Profile::PlayerProfile::VisualLevelIndex() < PassiveLevelsCount(*this);
  for (std::size_t i = 0; i < _controlPoints.size(); ++i) {
    ControlPoint& stop = *_controlPoints[i];
    stop.Init(_player.Get(), _mainCamera.Get());
    stop.SetIsPassive(passive);
    stop.SetIsFinish(i + 1 == _controlPoints.size());
    // The event does not say which stop was passed; `OnStopPassed` goes by the current index.
    BindToLifetime(stop.Passed.Subscribe([this] { OnStopPassed(); }));
    // Later stops stay hidden until `Continue` makes them current.
    if (i > 0) stop.ToggleContent(false);
  }
  if (!_controlPoints.empty()) SetCurrentControlPoint(0);

  BindToLifetime(Hub::LevelStarted.Subscribe([this] { StartRoutine(StartLevel()); }));
  BindToLifetime(Hub::LevelFailed.Subscribe([this] { OnLevelFailed(); }));
}

void LevelManager::ResetProgress() {
  _progress = 0.0f;
  Hub::LevelProgressChanged.OnNext(_progress);
}

// Keeps the index in range: with four stops, 7 becomes 3 and -1 becomes 0. With no stops `last` is
// -1, so the upper bound is raised to 0 to keep the clamp valid, and the current stop is null.
void LevelManager::SetCurrentControlPoint(int index) {
  const int last = static_cast<int>(_controlPoints.size()) - 1;
  _currentControlPointIndex = std::clamp(index, 0, std::max(last, 0));
  _currentControlPoint =
      last >= 0 ? _controlPoints[static_cast<std::size_t>(_currentControlPointIndex)] : nullptr;
  Hub::ControlPointChanged.OnNext(_currentControlPoint.Get());
}

engine::Routine LevelManager::StartLevel() {
  co_await engine::Wait::Seconds(_startLevelDelay);
  // Read after the wait, so the stop that is current by then is the one activated.
  if (ControlPoint* current = _currentControlPoint.Get()) current->Activate();
}

void LevelManager::OnControlPointReached(ControlPoint* point) {
  ControlPoint* current = _currentControlPoint.Get();
  if (point == nullptr || point != current) {
    // The player pauses itself at each stop it passes, so one that is not current must send it on
    // here or it would stand still.
    if (Player::PlayerController* player = _player.Get()) player->ContinueMovement();
    return;
  }
  current->Activate();
  // The previous stop is hidden on arrival rather than on departure, so its content stays in place
  // while the player rides away from it.
  if (_currentControlPointIndex > 0) {
    const auto before = static_cast<std::size_t>(_currentControlPointIndex - 1);
    if (ControlPoint* stop = _controlPoints[before].Get()) stop->ToggleContent(false);
  }
}

void LevelManager::OnStopPassed() {
  if (_levelFailed) return;
  if (CurrentControlPointIsFinish()) {
    Hub::PlayerFinished.OnNext();
    return;
  }
  StartRoutine(Continue());
}

// The flag stays set through the delay, so a second `Passed` in that time cannot advance the level
// twice. With five stops `last` is 4 and the progress runs 0.25, 0.5, 0.75 and then 1, as `next`
// reaches 4.
engine::Routine LevelManager::Continue() {
  if (_continueInProcess) co_return;
  _continueInProcess = true;
  co_await _waitForContinue;
  const int next = _currentControlPointIndex + 1;
  const int last = static_cast<int>(_controlPoints.size()) - 1;
  // Every stop but the start counts once, so the finish always lands on exactly 1.
  _progress = next >= last ? 1.0f : _progress + 1.0f / static_cast<float>(last);
  Hub::LevelProgressChanged.OnNext(_progress);
  SetCurrentControlPoint(next);
  // The next stop's content is switched on before the player sets off towards it.
  if (ControlPoint* current = _currentControlPoint.Get()) current->ToggleContent(true);
  if (Player::PlayerController* player = _player.Get()) player->ContinueMovement();
  _continueInProcess = false;
}

void LevelManager::OnLevelFailed() {
  _levelFailed = true;
  ControlPoint* current = _currentControlPoint.Get();
  if (current == nullptr || CurrentControlPointIsFinish()) return;
  for (const auto& enemy : current->AllEnemies())
    if (Enemies::Enemy* e = enemy.Get()) e->StopMovement();
}

}  // namespace Levels
