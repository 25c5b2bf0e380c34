#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// The tints a widget gives its graphic in each of its states; each is multiplied by
// `colorMultiplier` and then by the graphic's own colour.
struct ColorBlock {
  engine::Color normalColor = Colors::White;
  engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  static void Describe(assets::TypeDescription<ColorBlock>& d);
};

// The base of widgets that react to touches (buttons, toggles). A widget reacts while it is
// interactable itself and every canvas group above it lets it (see CanvasGroup). It shows its
// state on its target graphic (the graphic on its own object unless one is set): pressed while
// a finger that pressed it is down, disabled while it does not react.
class Selectable : public Component {
 public:
  // Content fields: "interactable", "targetGraphic", "colors".
  static void Describe(assets::TypeDescription<Selectable>& d);

  bool Interactable() const noexcept { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable, enabled, on an active object, and let by its canvas groups.
  bool IsInteractable() const;
  // A finger that pressed this widget is still down (and has not turned into a drag elsewhere).
  bool IsPressed() const;

  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  const ColorBlock& Colors() const noexcept { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }
  // The tint of its state now.
  engine::Color CurrentTint() const;

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;
};

}  // namespace engine::ui
