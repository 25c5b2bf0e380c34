#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"

// Carries an object along a quadratic Bézier curve through the local positions of its first
// three waypoints (more are ignored), in `totalMoveDuration` seconds, point by point over
// `pointsOnPath` + 2 points, on the engine's frame delta. Each leg starts from where the object
// stands and ends a frame short of its point, so the object never lands exactly on one. The
// finish callback runs after the last leg.
class MoveOnBezierCurve final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<MoveOnBezierCurve>& d);

  // Builds the points; fewer than 3 waypoints log an error and leave the mover uninitialised.
  void Init();
  void SetMovementDuration(float duration) { totalMoveDuration = duration; }
  void SetOnMoveFinishedCallback(std::function<void()> callback) {
    onMoveFinished = std::move(callback);
  }
  // Starts a move when initialised and not moving already.
  void StartMoveOnCurve();
  void StopMoveOnCurve();

  bool IsInitialized() const noexcept { return initialized; }
  bool IsMoving() const noexcept { return isMoving; }
  const std::vector<engine::Vector3>& MovePoints() const noexcept { return movePoints; }

 protected:
  // A routine ends with its component; the mover is then no longer moving.
  void OnDisable() override;

 private:
  engine::Routine Move();

  std::vector<engine::Ref<engine::Transform>> waypoints;
  engine::Ref<engine::Transform> moveObject;
  float totalMoveDuration = 0.0f;
  std::int32_t pointsOnPath = 0;
  std::vector<engine::Vector3> movePoints;
  bool initialized = false;
  engine::RoutineHandle moveRoutine;
  std::function<void()> onMoveFinished;
  bool isMoving = false;
};
