/*
 * Converts vectors, quaternions and poses between the engine's math types and Bullet's, component
 * by component, without scaling or swapping axes.
 */
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/math.h"

namespace engine::physics::detail {

inline btVector3 ToBullet(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
// The engine's quaternion takes w first, Bullet's takes it last.
inline Quaternion FromBullet(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

}  // namespace engine::physics::detail
