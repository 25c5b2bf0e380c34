#include "game/ui/widgets/track_target_ui.h"

#include "engine/core/game_object.h"

namespace UI {

void TrackTargetUI::Describe(engine::assets::TypeDescription<TrackTargetUI>& d) {
  d.Field("_markerParent", &TrackTargetUI::_markerParent)
      .Field("_targetMarker", &TrackTargetUI::_targetMarker)
      .Field("_screenSpaceIsOverlay", &TrackTargetUI::_screenSpaceIsOverlay)
      .Field("_camera", &TrackTargetUI::_camera);
}

void TrackTargetUI::Toggle(bool state) {
  GetGameObject().SetActive(state);
}

void TrackTargetUI::TrackPosition(const engine::Vector3& worldPosition) {
  const engine::render::Camera* camera = _camera ? _camera.Get() : engine::render::Camera::Main();
  engine::ui::RectTransform* marker = _targetMarker.Get();
  if (camera == nullptr || marker == nullptr) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
  // Placing by the screen point converts it into the marker's parent (`_markerParent`).
  marker->SetPosition({screen.x, screen.y});
}

}  // namespace UI
