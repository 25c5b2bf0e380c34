#include "engine/ui/camera_viewport.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void CameraViewport::Describe(assets::TypeDescription<CameraViewport>& d) {
  d.Field("camera", &CameraViewport::camera_);
}

void CameraViewport::Awake() {
  const char* problem = camera_ == nullptr ? "names no camera"
                        : GetGameObject().GetComponent<RectTransform>() == nullptr
                            ? "has no rectangle"
                            : nullptr;
  if (problem != nullptr)
    Log::Warning("CameraViewport:: " + GetGameObject().Path() + " " + problem +
                 "; no preview is drawn there.");
  if (render::Camera* camera = camera_.Get(); camera != nullptr && !camera->IsOverlay())
    Log::Warning("CameraViewport:: the camera " + camera->GetGameObject().Path() + " of " +
                 GetGameObject().Path() +
                 " has a draw order of 0 or below: it draws under the interface, not in this "
                 "rectangle.");
}

void CameraViewport::OnEnable() {
  Fit();
  if (render::Camera* camera = camera_.Get()) camera->SetEnabled(true);
}

void CameraViewport::OnDisable() {
  if (render::Camera* camera = camera_.Get()) camera->SetEnabled(false);
}

void CameraViewport::Fit() {
  render::Camera* camera = camera_.Get();
  const auto* rect = GetGameObject().GetComponent<RectTransform>();
  World* world = World::Current();
  if (camera == nullptr || rect == nullptr || world == nullptr) return;
  const Vector2 screen = input::InputSystem::For(*world).ScreenSize();
  const Rect r = rect->ScreenRect();
  camera->SetRect(
      {r.min.x / screen.x, r.min.y / screen.y, r.Width() / screen.x, r.Height() / screen.y});
}

}  // namespace engine::ui
