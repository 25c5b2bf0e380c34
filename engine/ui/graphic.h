#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine::ui {

class RectTransform;

// Something the interface draws in its object's rectangle: the base of images and texts. A
// graphic that is a touch target (`RaycastTarget`, on by default) catches the touches that land
// in its rectangle, so they reach nothing behind it.
class Graphic : public Component {
 public:
  static void Describe(assets::TypeDescription<Graphic>& d);

  const engine::Color& GetColor() const noexcept { return color_; }
  void SetColor(const engine::Color& color) { color_ = color; }
  // The colour's alpha (what fades drive).
  float Alpha() const noexcept { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  bool RaycastTarget() const noexcept { return raycastTarget_; }
  // Counts a layout change (see `World::LayoutVersion`): the event system keeps its targets.
  void SetRaycastTarget(bool value);

  // The object's rectangle, or null (reported once) when it has none.
  RectTransform* Rect() const;

 protected:
  void Awake() override;

 private:
  engine::Color color_ = Colors::White;
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
