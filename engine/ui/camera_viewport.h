#pragma once

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace engine::ui {

// Lends its rectangle of the interface to an overlay camera (see render::Camera): while it is
// enabled on an active object the camera is enabled and draws into the rectangle as it lies on
// the screen, followed every frame; once it is hidden (its screen closes) the camera is
// disabled. So a screen shows a 3D preview in a place of its layout, and the preview draws only
// while the screen is open. Its object needs a RectTransform.
class CameraViewport final : public Component, public LateFrameUpdate {
 public:
  // Content fields: "camera".
  static void Describe(assets::TypeDescription<CameraViewport>& d);

  render::Camera* Camera() const { return camera_.Get(); }
  void SetCamera(render::Camera* camera) { camera_ = camera; }
  // Sets the camera's rectangle to this one's, as a share of the screen.
  void Fit();
  void LateUpdate() override { Fit(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<render::Camera> camera_;
};

}  // namespace engine::ui
