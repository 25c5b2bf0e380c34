#pragma once

#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/update/updatables.h"

namespace UI {

// A floating text: shown, it rises from `_startPos` to `_endPos` (anchored positions of `_root`)
// over `_duration` seconds of the update system's clock, its position shaped by
// `_posToLifetime` and its opacity by `_alphaToLifetime` (both over a lifetime of 0 to 1), then
// hides. Hidden from its wake. Showing it again while it floats starts it over from
// `_startPos`. A duration that is not positive ends it on its first frame (logged once).
class Popup final : public engine::Component, public UpdateSys::IUpdatable {
 public:
  engine::Ref<engine::ui::RectTransform> _root;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::ui::Text> _text;
  engine::Vector2 _startPos{0.0f, 0.0f};
  engine::Vector2 _endPos{0.0f, 500.0f};
  float _duration = 2.0f;
  engine::tween::AnimationCurve _alphaToLifetime =
      engine::tween::AnimationCurve::Linear(0, 1, 1, 1);
  engine::tween::AnimationCurve _posToLifetime = engine::tween::AnimationCurve::Linear(0, 0, 1, 1);

  static void Describe(engine::assets::TypeDescription<Popup>& d);

  void Show(std::string text);
  void Show();
  // Changes the text only: a floating popup goes on as it was.
  void SetText(std::string text);
  bool IsShowing() const noexcept { return _showing; }

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;

 private:
  // The object that shows and hides: `_root`'s, or the popup's own without one.
  engine::GameObject& Shown() const;
  void Place(float lifetime);
  void Hide();

  float _startTime = 0.0f;
  bool _showing = false;
  bool _durationWarned = false;
};

}  // namespace UI
