#include "engine/render/gl/shadow_fit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine::render::gl {

bool ShadowFit::Holds(const Vector3& at, float r) const {
  const Vector3 p(view * Vector4(at, 1.0f));
  return std::abs(p.x - centre.x) <= radius + r && std::abs(p.y - centre.y) <= radius + r &&
         -p.z >= nearDepth - r && -p.z <= farDepth + r;
}

ShadowFit FitShadowMap(const ShadowViewer& viewer, const Vector3& lightDirection, float distance,
                       int resolution) {
  // The smallest sphere around the view between the near plane and the distance: its centre on
  // the view's axis, as far from the near corners as from the far ones.
  const float n = viewer.nearPlane;
  const float f = std::max(distance, n + 0.01f);
  const float tangent = std::tan(glm::radians(viewer.fieldOfView) * 0.5f);
  const float spread = tangent * tangent * (1.0f + viewer.aspect * viewer.aspect);
  const float nearCorner = n * n * spread;
  const float farCorner = f * f * spread;
  const float along = std::min(f, (f * f + farCorner - n * n - nearCorner) / (2.0f * (f - n)));
  const float radius = std::sqrt((f - along) * (f - along) + farCorner);
  const Vector3 centre = viewer.position + viewer.rotation * (Axis::Forward * along);

  ShadowFit fit;
  const Vector3 up = std::abs(lightDirection.y) > 0.99f ? Axis::Forward : Axis::Up;
  fit.view = glm::lookAt(Vector3(0.0f), lightDirection, up);
  const Vector3 inView(fit.view * Vector4(centre, 1.0f));
  fit.texelSize = 2.0f * radius / static_cast<float>(std::max(resolution, 1));
  fit.centre = glm::round(Vector2(inView) / fit.texelSize) * fit.texelSize;
  fit.radius = radius;
  fit.nearDepth = -inView.z - radius - ShadowFit::kReachBehind;
  fit.farDepth = -inView.z + radius;
  const Matrix4 projection =
      glm::ortho(fit.centre.x - radius, fit.centre.x + radius, fit.centre.y - radius,
                 fit.centre.y + radius, fit.nearDepth, fit.farDepth);
  fit.viewProjection = projection * fit.view;
  return fit;
}

}  // namespace engine::render::gl
