#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine::render {

namespace {
// Half the view's height at one unit in front of the camera.
float HalfHeight(float fieldOfView) {
  return std::tan(glm::radians(fieldOfView) * 0.5f);
}
}  // namespace

void Camera::Describe(assets::TypeDescription<Camera>& d) {
  d.Field("fieldOfView", &Camera::fieldOfView_)
      .Field("nearClipPlane", &Camera::near_)
      .Field("farClipPlane", &Camera::far_)
      .Field("pixelWidth", &Camera::width_)
      .Field("pixelHeight", &Camera::height_);
}

Camera* Camera::Main() {
  World* world = World::Current();
  return world != nullptr ? world->FindFirstActive<Camera>() : nullptr;
}

void Camera::SetFieldOfView(float degrees) {
  fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f);
}

void Camera::SetPixelSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

float Camera::Aspect() const noexcept {
  return static_cast<float>(std::max(1, width_)) / static_cast<float>(std::max(1, height_));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform& t = GetTransform();
  const Vector3 view = glm::inverse(t.Rotation()) * (world - t.Position());
  // A point in the camera's own plane projects to infinity; keep it finite.
  const float depth = std::abs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
  const float h = HalfHeight(fieldOfView_);
  return {view.x / (depth * h * Aspect()) * 0.5f + 0.5f, view.y / (depth * h) * 0.5f + 0.5f,
          view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(width_), v.y * static_cast<float>(height_), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float h = HalfHeight(fieldOfView_);
  const Vector3 view((viewport.x * 2.0f - 1.0f) * h * Aspect() * viewport.z,
                     (viewport.y * 2.0f - 1.0f) * h * viewport.z, viewport.z);
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(Vector3(screen.x / static_cast<float>(width_),
                                      screen.y / static_cast<float>(height_), screen.z));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  const float h = HalfHeight(fieldOfView_);
  const Vector3 view((viewport.x * 2.0f - 1.0f) * h * Aspect(), (viewport.y * 2.0f - 1.0f) * h,
                     1.0f);
  const Transform& t = GetTransform();
  Ray ray;
  ray.direction = glm::normalize(t.Rotation() * view);
  ray.origin = t.Position() + t.Rotation() * (view * near_);
  return ray;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  return ViewportPointToRay(
      Vector2(screen.x / static_cast<float>(width_), screen.y / static_cast<float>(height_)));
}

}  // namespace engine::render
