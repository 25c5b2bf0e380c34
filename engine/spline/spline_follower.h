#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "engine/spline/spline.h"

namespace engine {
class GameObject;
}

namespace engine::spline {

// Moves its own object along a spline at a steady speed and turns it to look along the way.
//
// - It moves in the engine's physics step (`FixedUpdate`), by the fixed step length, so a run
//   covers the same ground step by step whatever the frame rate.
// - Speed is in world units per second along the curve (the spline is measured by arc length,
//   so the speed is uniform); 0 stands still. It only moves forward: a negative speed is refused
//   with a warning. At the end of the spline it stays there, keeping its speed.
// - The object's position is set to the follower's point on the spline each step, and when the
//   spline or the relative position is set. Its rotation turns smoothly, each step, towards the
//   spline's orientation at that point: it keeps turning while the follower stands still, so a
//   stopped follower comes to face along the path (the angle left shrinks to under 1% in five
//   smoothing times).
//   A smoothing time of 0 turns it at once.
// - `ControlPointPassed` is raised for each control point the follower reaches while moving,
//   carrying that point's object, in the order of the path, with the follower standing at that
//   point. A step that reaches several raises each of them. If a handler stops the follower
//   (speed 0), or sets its spline or relative position, the step ends there: a follower stopped
//   at a point stands exactly on it.
// - Setting the spline or the relative position raises nothing: control points at or behind the
//   new position count as passed, the first one ahead is the next to be raised.
// - A step allocates nothing.
class SplineFollower final : public Component, public PhysicsStepUpdate {
 public:
  // Content fields: "spline" (reference), "relativePosition" (0..1, where it starts), "speed",
  // "rotationSmoothing" (seconds the turning takes to close about two thirds of the gap).
  static void Describe(assets::TypeDescription<SplineFollower>& d);

  Spline* GetSpline() const noexcept { return spline_.Get(); }
  // Puts the follower on `spline` (or takes it off, for null) at its current relative position,
  // and places the object there.
  void SetSpline(Spline* spline);

  float RelativePosition() const noexcept { return position_; }
  // Clamped to [0, 1]; places the object there at once.
  void SetRelativePosition(float t);

  float Speed() const noexcept { return speed_; }
  void SetSpeed(float speed);

  float RotationSmoothing() const noexcept { return rotationSmoothing_; }
  // Negative times are taken as 0.
  void SetRotationSmoothing(float seconds);

  // The point on the spline (the object's position without a spline).
  Vector3 Position() const;
  // The object's rotation and its forward direction.
  Quaternion Rotation() const;
  Vector3 Forward() const;

  rx::Subject<GameObject*> ControlPointPassed;

  void FixedUpdate() override;

 protected:
  void Awake() override;

 private:
  void Step(float deltaTime);
  // The first control point beyond the relative position: the next one to raise.
  void FindNextPoint();
  void Place();

  Ref<Spline> spline_;
  float position_ = 0.0f;
  float speed_ = 0.0f;
  float rotationSmoothing_ = 0.1f;
  std::size_t nextPoint_ = 0;
  // Changes whenever the follower is put somewhere, so a step can tell that a handler did it.
  std::uint64_t placements_ = 0;
};

}  // namespace engine::spline
