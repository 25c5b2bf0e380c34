#pragma once

#include <optional>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace UI::Control {

// A touch area on the game screen that tells quick taps from holds and drags. It tracks one
// finger at a time: a second finger is ignored until the first lifts.
//
// - `Click` fires the screen position of a quick tap: a press released over the area within
//   `_maxClickDuration` seconds (moving or not).
// - `HasPointer`: a finger is tracked and it is either older than `_maxClickDuration` or has
//   moved from where it pressed; that is when the hands aim.
// - `NormDrag`: while `HasPointer`, every frame, the drag since the press in rectangle widths,
//   each component clamped to [-1, 1]; it keeps its last value after the release.
// - `PointerUp` fires the tracked finger's screen position when it is released.
//
// Touches come from the interface's event system, or are forwarded by screens that caught them
// first (the lobby's first tap also starts an aim). A tracked finger is released as if lifted
// when it is no longer on the screen (its release went to whoever took the press), when the area
// is disabled, and when the application is paused or loses focus: no hand keeps aiming after
// the game comes back.
class HandInput final : public engine::Component,
                        public engine::FrameUpdate,
                        public engine::ui::PointerDownHandler,
                        public engine::ui::PointerUpHandler,
                        public engine::ui::PointerClickHandler {
 public:
  static void Describe(engine::assets::TypeDescription<HandInput>& d);

  engine::rx::Subject<engine::Vector2> Click;
  engine::rx::Subject<engine::Vector2> PointerUp;

  engine::Vector2 NormDrag() const noexcept { return _normDrag; }
  bool HasPointer() const;
  // The tracked finger's screen position divided by the area's width on the screen; zero
  // without one.
  engine::Vector2 PosNormalizedByWidth() const;

  void OnPointerDown(const engine::ui::PointerEventData& data) override;
  void OnPointerUp(const engine::ui::PointerEventData& data) override;
  void OnPointerClick(const engine::ui::PointerEventData& data) override;
  void Update() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::ui::RectTransform* Area() const;
  // Where the tracked finger is now (its last known position once it has gone).
  engine::Vector2 PointerPosition() const;
  void Release();

  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Vector2 _normDrag{0.0f};
  std::optional<engine::ui::PointerEventData> _pointer;
  engine::Vector2 _pressPos{0.0f};
  float _pressTime = 0.0f;
  float _maxClickDuration = 0.15f;
};

}  // namespace UI::Control
