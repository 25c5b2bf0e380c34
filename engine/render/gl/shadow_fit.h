#pragma once

#include "engine/math/math.h"

namespace engine::render::gl {

// Where the sun's shadow map looks: one map, fitted to the camera's view up to the shadow
// distance. It covers the sphere around that part of the view, so its size does not change as
// the camera turns, and its centre moves in whole texels, so shadow edges stay still while the
// camera moves. It reaches `kReachBehind` metres further towards the sun, for whatever stands
// out of view between the sun and the ground in view.
// Texels across the sun's shadow map.
inline constexpr int kShadowMapSize = 1024;

struct ShadowFit {
  static constexpr float kReachBehind = 60.0f;

  Matrix4 view{1.0f};  // world to the sun's view, looking down its -Z
  Matrix4 viewProjection{1.0f};
  Vector2 centre{0.0f};  // of the map, in the sun's view
  float radius = 1.0f;
  float nearDepth = 0.0f;  // along the sun's rays, in its view
  float farDepth = 1.0f;
  float texelSize = 0.0f;

  // Whether a sphere can cast a shadow into the map.
  bool Holds(const Vector3& centre, float radius) const;
};

struct ShadowViewer {
  Vector3 position{0.0f};
  Quaternion rotation = IdentityRotation;
  float fieldOfView = 60.0f;  // vertical, degrees
  float aspect = 1.0f;
  float nearPlane = 0.1f;
};

// `lightDirection` is the way the light travels (unit length); `distance` is beyond the near
// plane; `resolution` is the map's texels across.
ShadowFit FitShadowMap(const ShadowViewer& viewer, const Vector3& lightDirection, float distance,
                       int resolution);

}  // namespace engine::render::gl
