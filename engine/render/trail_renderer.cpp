#include "engine/render/trail_renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine::render {

void TrailRenderer::Describe(assets::TypeDescription<TrailRenderer>& d) {
  d.Inherit<StripRenderer>()
      .Field("time", &TrailRenderer::time_)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance_)
      .Field("emitting", &TrailRenderer::emitting_);
}

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= PositionCount()) return Vector3(0.0f);
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::ReservePoints() {
  points_.reserve(static_cast<std::size_t>(std::clamp(time_ * 60.0f, 0.0f, 255.0f)) + 2);
}

void TrailRenderer::Awake() {
  // At waking (a pooled projectile wakes as its pool is warmed), not at its first point.
  ReservePoints();
}

void TrailRenderer::LateUpdate() {
  const float now = engine::Time::GameTime();
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time_; });
  if (!emitting_) return;
  const Vector3 here = GetTransform().Position();
  if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance_) {
    points_.push_back({here, now});
  }
}

}  // namespace engine::render
