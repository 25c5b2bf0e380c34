/*
 * Each fixed step turns the speed into a share of the spline's length, walks through the control
 * points up to that target, raising one event for each, then writes position and rotation to the
 * transform together. position_ and nextPoint_ have to agree: the setters recompute the index
 * through FindNextPoint, while Step advances it by hand. placements_ lets Step notice a setter
 * called from a handler, so code that repositions the follower must go through FindNextPoint.
 */
#include "engine/spline/spline_follower.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "engine/assets/type_description.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine::spline {

void SplineFollower::Describe(assets::TypeDescription<SplineFollower>& d) {
  d.Field("spline", &SplineFollower::spline_)
      .Field("relativePosition", &SplineFollower::position_)
      .Field("speed", &SplineFollower::speed_)
      .Field("rotationSmoothing", &SplineFollower::rotationSmoothing_);
}

void SplineFollower::Awake() {
  // Content sets the fields directly; hold them to the same rules as the setters.
  const float speed = std::exchange(speed_, 0.0f);
  // speed_ is zero by now, so a refused content value such as -2 leaves the follower standing
  // still.
  SetSpeed(speed);
  SetRotationSmoothing(rotationSmoothing_);
  // Also works out nextPoint_ and places the object.
  SetRelativePosition(position_);
}

void SplineFollower::SetSpline(Spline* spline) {
  spline_ = spline;
  FindNextPoint();
  Place();
}

void SplineFollower::SetRelativePosition(float t) {
  // NaN would pass through clamp unchanged, so it becomes 0; so does infinity, rather than 1.
  position_ = std::clamp(std::isfinite(t) ? t : 0.0f, 0.0f, 1.0f);
  FindNextPoint();
  Place();
}

void SplineFollower::SetSpeed(float speed) {
  if (!(speed >= 0.0f) || !std::isfinite(speed)) {
    Log::Warning("SplineFollower:: \"" + GetGameObject().Path() + "\" was given speed " +
                 std::to_string(speed) + "; it only moves forward and keeps speed " +
                 std::to_string(speed_) + ".");
    return;
  }
  speed_ = speed;
}

void SplineFollower::SetRotationSmoothing(float seconds) {
  rotationSmoothing_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

Vector3 SplineFollower::Position() const {
  const Spline* spline = spline_.Get();
  return spline != nullptr ? spline->PositionAt(position_) : GetTransform().Position();
}

Quaternion SplineFollower::Rotation() const {
  return GetTransform().Rotation();
}

Vector3 SplineFollower::Forward() const {
  return GetTransform().Forward();
}

void SplineFollower::FixedUpdate() {
  Step(Time::Delta());
}

void SplineFollower::FindNextPoint() {
  nextPoint_ = 0;
  // Counted before the null check, so taking the spline off in a handler is noticed too.
  ++placements_;
  const Spline* spline = spline_.Get();
  if (spline == nullptr) return;
  const std::size_t count = spline->ControlPointCount();
  // With points at 0, 0.4 and 1 and a position of 0.4, this stops at index 2.
  while (nextPoint_ < count && spline->ParameterOf(nextPoint_) <= position_)
    ++nextPoint_;
}

void SplineFollower::Place() {
  if (spline_) GetTransform().SetPosition(Position());
}

void SplineFollower::Step(float deltaTime) {
  Spline* spline = spline_.Get();
  if (spline == nullptr) return;
  const float length = spline->Length();
  if (speed_ > 0.0f && length > 0.0f) {
    // At speed 5, a step of 0.02 and a length of 10, t grows by 0.01.
    const float target = std::min(position_ + speed_ * deltaTime / length, 1.0f);
    const std::uint64_t placement = placements_;
    bool interrupted = false;
    while (nextPoint_ < spline->ControlPointCount()) {
      const float at = spline->ParameterOf(nextPoint_);
      if (at > target) break;
      GameObject* point = spline->ControlPointAt(nextPoint_);
      position_ = at;
      // Advanced before the event, so an index chosen by a handler's setter is not bumped
      // afterwards.
      ++nextPoint_;
      Place();
      ControlPointPassed.OnNext(point);
      if (placements_ != placement || speed_ <= 0.0f || spline_.Get() != spline) {
        interrupted = true;
        break;
      }
    }
    if (!interrupted) position_ = target;
  }
  // Read again, because a handler may have changed or removed the spline.
  spline = spline_.Get();
  if (spline == nullptr) return;
  Transform& transform = GetTransform();
  const Quaternion wanted = spline->OrientationAt(position_);
  Quaternion rotation = wanted;
  if (rotationSmoothing_ > 0.0f) {
    // Exponential approach: a smoothing time of 0.1 and a step of 0.02 close about 18% of the
    // remaining angle.
    const float share = 1.0f - std::exp(-deltaTime / rotationSmoothing_);
    rotation = glm::normalize(glm::slerp(transform.Rotation(), wanted, share));
  }
  transform.SetPositionAndRotation(spline->PositionAt(position_), rotation);
}

}  // namespace engine::spline
