/*
 * Samples a curve into a list of local points and walks an object through them in a routine. Init
 * has to succeed before StartMoveOnCurve does anything. The isMoving flag refuses a second start
 * and is cleared when the move finishes, is stopped or loses its object, or when the component is
 * disabled.
 */
#include "game/environment/fx/move_on_bezier_curve.h"

#include <glm/common.hpp>

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"

void MoveOnBezierCurve::Describe(engine::assets::TypeDescription<MoveOnBezierCurve>& d) {
  d.Field("waypoints", &MoveOnBezierCurve::waypoints)
      .Field("moveObject", &MoveOnBezierCurve::moveObject)
      .Field("totalMoveDuration", &MoveOnBezierCurve::totalMoveDuration)
      .Field("pointsOnPath", &MoveOnBezierCurve::pointsOnPath);
}

void MoveOnBezierCurve::Init() {
  // The size is tested first, so the range of three never runs past the end of the list.
  const bool enough =
      waypoints.size() >= 3 && std::all_of(waypoints.begin(), waypoints.begin() + 3,
                                           [](const auto& waypoint) { return bool(waypoint); });
  if (!enough) {
    engine::Log::Error(
        "Waypoints are less than 3, as required, Initialization aborted. Please, use at least 3 "
        "points to build Bezier Curve");
    return;
  }
  if (pointsOnPath < 0) {
    engine::Log::Warning("MoveOnBezierCurve:: \"" + GetGameObject().Path() + "\" asks for " +
                         std::to_string(pointsOnPath) + " points on its path; it takes 0.");
    pointsOnPath = 0;
  }
  const engine::Vector3 p0 = waypoints[0]->LocalPosition();
  const engine::Vector3 p1 = waypoints[1]->LocalPosition();
  const engine::Vector3 p2 = waypoints[2]->LocalPosition();
  movePoints.clear();
  movePoints.push_back(p0);
  for (int i = 0; i < pointsOnPath; ++i) {
    // The parameter starts at 0 and stays below 1, and p2 is added after the loop. With 4 points
    // it takes 0, 0.25, 0.5 and 0.75, giving six entries in all; with 0 points the loop and its
    // division are skipped.
    const float t = static_cast<float>(i) / static_cast<float>(pointsOnPath);
    const float u = 1.0f - t;
    movePoints.push_back(u * u * p0 + 2.0f * u * t * p1 + t * t * p2);
  }
  movePoints.push_back(p2);
  initialized = true;
}

void MoveOnBezierCurve::StartMoveOnCurve() {
  if (!initialized || isMoving) return;
  if (!moveObject) {
    engine::Log::Warning("MoveOnBezierCurve:: \"" + GetGameObject().Path() +
                         "\" has no object to move; nothing moves.");
    return;
  }
  moveRoutine = StartRoutine(Move());
}

void MoveOnBezierCurve::StopMoveOnCurve() {
  if (!initialized || !isMoving) return;
  StopRoutine(moveRoutine);
  moveRoutine = nullptr;
  isMoving = false;
}

void MoveOnBezierCurve::OnDisable() {
  // Without this reset, a move cut short by disabling would make StartMoveOnCurve refuse every
  // later start.
  isMoving = false;
}

engine::Routine MoveOnBezierCurve::Move() {
  // Init has raised a negative point count to 0, so the divisor is at least 2.
  const float timePerPoint = totalMoveDuration / static_cast<float>(pointsOnPath + 2);
  moveObject->SetLocalPosition(movePoints.front());
  isMoving = true;
  for (std::size_t i = 1; i < movePoints.size(); ++i) {
    float elapsed = 0.0f;
    engine::Vector3 from(0.0f);
    // With a duration of 0 no leg runs: the object stays at the first point and the callback
    // follows without a wait.
    while (elapsed < timePerPoint) {
      engine::Transform* object = moveObject.Get();
      if (object == nullptr) {  // destroyed on the way: the move ends unfinished
        isMoving = false;
        co_return;
      }
      // Read on the leg's first pass. A frame delta of 0 repeats the read harmlessly, since the
      // object was just set to this same position.
      if (elapsed == 0.0f) from = object->LocalPosition();
      const float t = std::clamp(elapsed / timePerPoint, 0.0f, 1.0f);
      object->SetLocalPosition(glm::mix(from, movePoints[i], t));
      elapsed += engine::Time::Delta();
      co_await engine::Wait::NextFrame();
    }
  }
  // Cleared before the callback, so that a callback may start the next move.
  isMoving = false;
  if (onMoveFinished) onMoveFinished();
}
