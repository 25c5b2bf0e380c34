#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/spline/spline.h"
#include "game/core/utility/wait.h"
#include "game/level/flow/control_point.h"

namespace Player {
class PlayerController;
}

namespace Levels {

// The flow of one level scene: hands the level's spline to the player, activates the stops as
// the player reaches them, moves the player on once a stop is cleared, and reports progress
// (`LevelProgressChanged`, the share of stops cleared), the current stop (`ControlPointChanged`)
// and the finish (`PlayerFinished`) on the hub.
//
// Its stops are the `ControlPoint`s under the spline, in the spline's order: the first is the
// start, the last the finish, so a level needs at least two. After `LevelStarted` and a short
// delay the start activates. A level with N stops raises the progress in N - 1 equal steps; the
// step that makes the finish current yields exactly 1. Once the level has failed, the current
// stop's enemies stop and cleared stops no longer move the player on.
class LevelManager final : public engine::Component {
 public:
  // Content fields: "_continueDelay", "_startLevelDelay", "_spline".
  static void Describe(engine::assets::TypeDescription<LevelManager>& d);

  // The stops under a spline, in the spline's order (active ones only).
  static std::vector<ControlPoint*> StopsOf(const engine::spline::Spline& spline);

  Player::PlayerController* Player() const noexcept { return _player.Get(); }
  ControlPoint* CurrentControlPoint() const noexcept { return _currentControlPoint.Get(); }
  int CurrentControlPointIdx() const noexcept { return _currentControlPointIndex; }
  bool CurrentControlPointIsFinish() const noexcept;
  const std::vector<engine::Ref<ControlPoint>>& ControlPoints() const noexcept {
    return _controlPoints;
  }
  float Progress() const noexcept { return _progress; }
  engine::spline::Spline* Spline() const noexcept { return _spline.Get(); }

 protected:
  void Start() override;

 private:
  void ResetProgress();
  void SetCurrentControlPoint(int index);
  void OnControlPointReached(ControlPoint* point);
  void OnStopPassed();
  void OnLevelFailed();
  engine::Routine StartLevel();
  engine::Routine Continue();

  float _continueDelay = 0.5f;
  float _startLevelDelay = 0.1f;
  engine::Ref<engine::spline::Spline> _spline;
  std::vector<engine::Ref<ControlPoint>> _controlPoints;
  engine::Ref<ControlPoint> _currentControlPoint;
  int _currentControlPointIndex = 0;
  bool _continueInProcess = false;
  engine::Ref<Player::PlayerController> _player;
  Utility::Wait::SecondsWait _waitForContinue{0.0f};
  float _progress = 0.0f;
  bool _levelFailed = false;
  engine::Ref<engine::render::Camera> _mainCamera;
};

}  // namespace Levels
