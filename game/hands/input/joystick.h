#pragma once

#include <optional>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

// An on-screen stick, shown only while a finger holds it. The base jumps to where the finger
// pressed inside `_boundToRect`; the handle sits on the base's rim, `_maxRadius` from its centre,
// in the finger's direction, which `Direction` gives as a unit vector (zero when the finger is
// on the centre or nothing holds the stick). Releasing (or losing the finger to a pause, a focus
// loss or disabling) hides it and puts base and handle back where they were at wake.
class Joystick final : public engine::Component,
                       public engine::FrameUpdate,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerUpHandler {
 public:
  static void Describe(engine::assets::TypeDescription<Joystick>& d);

  engine::Vector2 Direction() const noexcept { return _dir; }
  bool TapHeld() const noexcept { return _tapHeld; }

  void OnPointerDown(const engine::ui::PointerEventData& data) override;
  void OnPointerUp(const engine::ui::PointerEventData& data) override;
  void Update() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Reposition(engine::Vector2 screenPoint);
  void Release();

  float _maxRadius = 75.0f;
  engine::Ref<engine::ui::RectTransform> _boundToRect;
  engine::Ref<engine::ui::RectTransform> _root;
  engine::Ref<engine::GameObject> _rootGO;
  engine::Ref<engine::ui::RectTransform> _boundHandleTo;
  engine::Ref<engine::ui::RectTransform> _handleRoot;
  engine::Vector2 _dir{0.0f};
  bool _tapHeld = false;
  engine::Vector2 _rootDefaultPos{0.0f};
  engine::Vector2 _handleDefaultPos{0.0f};
  std::optional<int> _pointer;
};
