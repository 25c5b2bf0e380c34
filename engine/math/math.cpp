/*
 * Converts between directions, Euler angles and quaternions, and measures how far two rotations
 * differ. Euler and EulerAngles share one rotation order, so a change to either needs the matching
 * change in the other.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float length = glm::length(forward);
  if (length < 1e-6f) return IdentityRotation;
  const Vector3 z = forward / length;
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Looking straight along `up`: any perpendicular serves; prefer world right.
    x = glm::cross(std::abs(z.y) < 0.99f ? Axis::Up : Axis::Forward, z);
  }
  x = glm::normalize(x);
  // z and x are unit length and perpendicular, so y needs no normalizing.
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Euler(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion yaw = glm::angleAxis(r.y, Axis::Up);
  const Quaternion pitch = glm::angleAxis(r.x, Axis::Right);
  const Quaternion roll = glm::angleAxis(r.z, Axis::Forward);
  return yaw * pitch * roll;
}

Vector3 EulerAngles(const Quaternion& q) {
  // Inverse of yaw * pitch * roll, read off the rotation matrix.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Float noise can push the value just past 1, where asin gives NaN.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  if (std::abs(sinPitch) < 0.9999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near 90 degrees of pitch, yaw and roll turn about the same axis, so yaw takes the whole turn
    // and roll stays 0.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  auto wrap = [](float radians) {
    float d = std::fmod(glm::degrees(radians), 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative angle can round to 360 itself.
    return d >= 360.0f ? 0.0f : d;
  };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value.
  const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // Rotations this close are the same: float noise would otherwise read as a few hundredths of
  // a degree.
  if (d > 0.999999f) return 0.0f;
  return glm::degrees(2.0f * std::acos(d));
}

Vector3 RotationBetween(const Quaternion& from, const Quaternion& to) {
  Quaternion delta = to * glm::inverse(from);
  // Of the two signs, w >= 0 gives the turn of at most pi.
  if (delta.w < 0.0f) delta = -delta;
  const float angle = glm::angle(delta);
  if (angle < 1e-5f) return Vector3(0.0f);
  return glm::axis(delta) * angle;
}

bool Approximately(float a, float b, float epsilon) {
  return std::abs(a - b) < epsilon;
}

}  // namespace engine
