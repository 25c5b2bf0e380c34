#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"

namespace engine::ui {

// The base of widgets that react to touches (buttons, toggles). A widget reacts while it is
// interactable itself and every canvas group above it lets it (see CanvasGroup).
class Selectable : public Component {
 public:
  static void Describe(assets::TypeDescription<Selectable>& d);

  bool Interactable() const noexcept { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable, enabled, on an active object, and let by its canvas groups.
  bool IsInteractable() const;

 private:
  bool interactable_ = true;
};

}  // namespace engine::ui
