#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace engine::render {

// A perspective view from its object, looking along its +Z with +Y up. It knows the size of the
// picture it fills in pixels (the window's backend sets it; headless runs keep the default), and
// maps between the world, the viewport ((0, 0) bottom left to (1, 1) top right, z the distance
// in front of the camera) and the screen (the same in pixels).
class Camera final : public Component {
 public:
  // Content fields: "fieldOfView" (vertical, degrees), "nearClipPlane", "farClipPlane",
  // "pixelWidth", "pixelHeight".
  static void Describe(assets::TypeDescription<Camera>& d);

  // The first enabled camera on an active object, in the scenes' load order; null if none.
  static Camera* Main();

  float FieldOfView() const noexcept { return fieldOfView_; }
  // Kept within (0, 180) degrees.
  void SetFieldOfView(float degrees);
  float NearClipPlane() const noexcept { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float FarClipPlane() const noexcept { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  int PixelWidth() const noexcept { return width_; }
  int PixelHeight() const noexcept { return height_; }
  // Sizes below one pixel are raised to one.
  void SetPixelSize(int width, int height);
  float Aspect() const noexcept;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the point, unit length.
  Ray ViewportPointToRay(const Vector2& viewport) const;
  Ray ScreenPointToRay(const Vector2& screen) const;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  int width_ = 1080;
  int height_ = 1920;
};

}  // namespace engine::render
