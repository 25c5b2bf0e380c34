#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace UI {

// A marker that follows a point of the world on the screen (a tutorial's finger over an enemy).
// Our interface lays out in screen pixels for both canvas modes, so `_screenSpaceIsOverlay` is
// kept as data and the camera only projects the point; the marker sits in `_markerParent`.
class TrackTargetUI final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<TrackTargetUI>& d);

  // Shows or hides the component's object.
  void Toggle(bool state);
  // Places the marker over `worldPosition` as the camera (the main one when unset) sees it.
  void TrackPosition(const engine::Vector3& worldPosition);

  engine::Ref<engine::ui::RectTransform> _markerParent;
  engine::Ref<engine::ui::RectTransform> _targetMarker;
  bool _screenSpaceIsOverlay = true;
  engine::Ref<engine::render::Camera> _camera;
};

}  // namespace UI
