#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"
#include "engine/render/virtual_camera.h"

namespace engine::render {

namespace {
// Half the view's height at one unit in front of the camera.
float HalfHeight(float fieldOfView) {
  // 90 degrees gives tan(45°) = 1; 60 degrees gives about 0.577.
  return std::tan(glm::radians(fieldOfView) * 0.5f);
}
}  // namespace

void Camera::Describe(assets::TypeDescription<Camera>& d) {
  d.Field("fieldOfView", &Camera::fieldOfView_)
      .Field("nearClipPlane", &Camera::near_)
      .Field("farClipPlane", &Camera::far_)
      .Field("pixelWidth", &Camera::width_)
      .Field("pixelHeight", &Camera::height_)
      .Field("clearFlags", &Camera::clearFlags_)
      .Field("backgroundColor", &Camera::background_)
      .Field("cullingMask", &Camera::cullingMask_)
      .Field("rect", &Camera::rect_)
      .Field("drawOrder", &Camera::drawOrder_);
}

namespace {
// A world's enabled cameras, in creation order.
class EnabledCameras final : public WorldSystem {
 public:
  static EnabledCameras& Of(World& world) {
    if (auto* found = world.GetSystem<EnabledCameras>()) return *found;
    return world.AddSystem(std::make_unique<EnabledCameras>());
  }
  void Add(Camera& camera) {
    const auto at =
        std::lower_bound(cameras_.begin(), cameras_.end(), camera.InstanceId(),
                         [](const Camera* c, std::int64_t id) { return c->InstanceId() < id; });
    if (at == cameras_.end() || *at != &camera) cameras_.insert(at, &camera);
  }
  void Remove(const Camera& camera) { std::erase(cameras_, &camera); }
  Camera* Main() const {
    for (Camera* c : cameras_)
      if (!c->IsOverlay() && c->IsActiveAndEnabled()) return c;
    return nullptr;
  }

 private:
  std::vector<Camera*> cameras_;  // each removes itself when disabled
};
}  // namespace

Camera* Camera::Main() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  const auto* cameras = world->GetSystem<EnabledCameras>();
  return cameras != nullptr ? cameras->Main() : nullptr;
}

void Camera::OnEnable() {
  EnabledCameras::Of(GetGameObject().GetScene().GetWorld()).Add(*this);
}

void Camera::OnDisable() {
  EnabledCameras::Of(GetGameObject().GetScene().GetWorld()).Remove(*this);
}

void Camera::SetFieldOfView(float degrees) {
  // At 0 degrees the half height would be zero and the projections would divide by it; towards 180
  // it grows without bound.
  fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f);
}

void Camera::SetPixelSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void Camera::SetRect(const Vector4& rect) {
  constexpr float kLeast = 0.001f;
  const float x = std::clamp(rect.x, 0.0f, 1.0f - kLeast);
  const float y = std::clamp(rect.y, 0.0f, 1.0f - kLeast);
  rect_ = {x, y, std::clamp(rect.z, kLeast, 1.0f - x), std::clamp(rect.w, kLeast, 1.0f - y)};
}

Vector4 Camera::PixelRect() const noexcept {
  const auto w = static_cast<float>(width_);
  const auto h = static_cast<float>(height_);
  return {static_cast<float>(left_) + rect_.x * w, rect_.y * h, std::max(1.0f, rect_.z * w),
          std::max(1.0f, rect_.w * h)};
}

float Camera::Aspect() const noexcept {
  const Vector4 r = PixelRect();
  return r.z / r.w;
}

CameraPose Camera::OwnPose() const {
  const Transform& t = GetTransform();
  return {t.Position(), t.Rotation(), fieldOfView_};
}

CameraPose Camera::ViewPose() const {
  const CameraDirector* director = CameraDirector::Current(false);
  return director != nullptr ? director->ViewOf(*this) : OwnPose();
}

void Camera::SetPictureNudge(const Vector3& offset, const Quaternion& turn) {
  nudgeOffset_ = offset;
  nudgeTurn_ = turn;
}

Matrix4 Camera::ViewMatrix() const {
  const CameraPose pose = ViewPose();
  const Quaternion rotation = pose.rotation * nudgeTurn_;
  const Vector3 position = pose.position + pose.rotation * nudgeOffset_;
  return glm::mat4_cast(glm::inverse(rotation)) * glm::translate(Matrix4(1.0f), -position);
}

Matrix4 Camera::ProjectionMatrix() const {
  // The camera looks along +Z; OpenGL's clip space looks along -Z, so the view's z is flipped.
  const Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
  // `flip` stands on the right, so it acts first: a point at z = near_ becomes -near_, which the
  // perspective maps to depth -1.
  return glm::perspective(glm::radians(ViewPose().fieldOfView), Aspect(), near_, far_) * flip;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const CameraPose pose = ViewPose();
  const Vector3 view = glm::inverse(pose.rotation) * (world - pose.position);
  // A point in the camera's own plane projects to infinity; keep it finite.
  const float depth = std::abs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
  const float h = HalfHeight(pose.fieldOfView);
  // At this depth the half width is depth * h * aspect, so the ratio runs from -1 to 1 across the
  // picture and is then moved to 0 to 1. With a 90 degree view and aspect 1, (1, 0, 2) gives
  // (0.75, 0.5, 2). The returned z keeps its sign: behind the camera it is negative, and x and y
  // come out mirrored.
  return {view.x / (depth * h * Aspect()) * 0.5f + 0.5f, view.y / (depth * h) * 0.5f + 0.5f,
          view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const Vector4 r = PixelRect();
  return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const CameraPose pose = ViewPose();
  const float h = HalfHeight(pose.fieldOfView);
  // Undoes `WorldToViewportPoint`: in the example there, (0.75, 0.5, 2) leads back to (1, 0, 2).
  const Vector3 view((viewport.x * 2.0f - 1.0f) * h * Aspect() * viewport.z,
                     (viewport.y * 2.0f - 1.0f) * h * viewport.z, viewport.z);
  return pose.position + pose.rotation * view;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector4 r = PixelRect();
  return ViewportToWorldPoint(Vector3((screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z));
}

Ray Camera::ViewportPointToRay(const Vector2& viewport) const {
  const CameraPose pose = ViewPose();
  const float h = HalfHeight(pose.fieldOfView);
  const Vector3 view((viewport.x * 2.0f - 1.0f) * h * Aspect(), (viewport.y * 2.0f - 1.0f) * h,
                     1.0f);
  Ray ray;
  ray.direction = glm::normalize(pose.rotation * view);
  // `view` still has z = 1 here, so scaling it by near_ lands on the near plane; the unit
  // direction would fall short of it away from the centre.
  ray.origin = pose.position + pose.rotation * (view * near_);
  return ray;
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector4 r = PixelRect();
  return ViewportPointToRay(Vector2((screen.x - r.x) / r.z, (screen.y - r.y) / r.w));
}

}  // namespace engine::render
