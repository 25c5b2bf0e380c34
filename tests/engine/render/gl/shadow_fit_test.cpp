#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

#include "engine/render/gl/shadow_fit.h"

namespace {

using engine::Vector3;
using engine::Vector4;
using engine::render::gl::FitShadowMap;
using engine::render::gl::ShadowFit;
using engine::render::gl::ShadowViewer;

const Vector3 kSun = glm::normalize(Vector3(0.3f, -1.0f, 0.5f));

ShadowViewer Viewer(Vector3 at, float yaw) {
  return {at, engine::Euler({10.0f, yaw, 0.0f}), 60.0f, 9.0f / 16.0f, 0.1f};
}

// Where a point lands in the map: x and y across it, z its depth, each -1 to 1 inside.
Vector3 InMap(const ShadowFit& fit, const Vector3& p) {
  const Vector4 clip = fit.viewProjection * Vector4(p, 1.0f);
  return Vector3(clip) / clip.w;
}

TEST(ShadowFit, TheMapHoldsTheViewUpToTheDistanceAndWhatStandsBetweenItAndTheSun) {
  for (const float yaw : {0.0f, 45.0f, 170.0f}) {
    const ShadowViewer viewer = Viewer({2, 1.7f, -3}, yaw);
    const ShadowFit fit = FitShadowMap(viewer, kSun, 30.0f, 2048);
    const float tangent = std::tan(glm::radians(viewer.fieldOfView) * 0.5f);
    for (const float z : {viewer.nearPlane, 30.0f}) {
      for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
          const Vector3 corner =
              viewer.position +
              viewer.rotation * Vector3(sx * z * tangent * viewer.aspect, sy * z * tangent, z);
          const Vector3 m = InMap(fit, corner);
          EXPECT_LE(std::abs(m.x), 1.0f) << yaw;
          EXPECT_LE(std::abs(m.y), 1.0f) << yaw;
          EXPECT_LE(std::abs(m.z), 1.0f) << yaw;
          EXPECT_TRUE(fit.Holds(corner, 0.1f));
          // A tree out of view towards the sun still casts into it.
          EXPECT_TRUE(fit.Holds(corner - kSun * 40.0f, 0.5f));
        }
      }
    }
    EXPECT_FALSE(fit.Holds(viewer.position + Vector3(200, 0, 0), 1.0f)) << "far aside";
  }
}

// Shadow edges stay still while the camera moves: the map only moves in whole texels.
TEST(ShadowFit, TheMapMovesInWholeTexelsAndKeepsItsSizeAsTheCameraTurns) {
  const ShadowFit first = FitShadowMap(Viewer({0, 1.7f, 0}, 0.0f), kSun, 30.0f, 1024);
  for (const float step : {0.003f, 0.37f, 5.1f}) {
    const ShadowFit moved =
        FitShadowMap(Viewer({step, 1.7f, step * 0.5f}, 20.0f), kSun, 30.0f, 1024);
    EXPECT_FLOAT_EQ(moved.texelSize, first.texelSize);
    const engine::Vector2 texels = (moved.centre - first.centre) / first.texelSize;
    EXPECT_NEAR(texels.x, std::round(texels.x), 1e-2f) << step;
    EXPECT_NEAR(texels.y, std::round(texels.y), 1e-2f) << step;
  }
}

}  // namespace
