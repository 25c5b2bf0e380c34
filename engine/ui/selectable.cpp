#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Selectable::Describe(assets::TypeDescription<Selectable>& d) {
  d.Field("interactable", &Selectable::interactable_);
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::For(GetGameObject()).interactable;
}

}  // namespace engine::ui
