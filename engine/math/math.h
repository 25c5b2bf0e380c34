#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// The engine's spatial conventions: +Y is up, +Z is forward, +X is right (a left-handed frame,
// looking along +Z with +Y up puts +X on the right). Angles in degrees at the interfaces,
// radians inside. Euler angles (x = pitch, y = yaw, z = roll) apply roll first, then pitch, then
// yaw: rotation = yaw * pitch * roll.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

inline constexpr Quaternion IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The rotation that turns +Z to `forward` and keeps +Y as close to `up` as it can. A zero
// forward gives the identity; a forward parallel to up picks a stable perpendicular.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

Quaternion Euler(const Vector3& degrees);
// Angles in degrees, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

// Angle between two rotations, in degrees, in [0, 180]; 0 for rotations whose dot product is
// above 0.999999.
float Angle(const Quaternion& a, const Quaternion& b);

// The turn from `from` to `to` the short way round, as its axis scaled by its angle in radians
// (zero for the same rotation): divided by a time, the spin that makes the turn in that time.
Vector3 RotationBetween(const Quaternion& from, const Quaternion& to);

// Components that differ by less than `epsilon`.
bool Approximately(float a, float b, float epsilon = 1e-5f);

}  // namespace engine
