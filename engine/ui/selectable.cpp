/*
 * Derives a widget's state and tint on demand from its own flag, its canvas group and the current
 * event system. Nothing is cached, so the next query reflects any change.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void ColorBlock::Describe(assets::TypeDescription<ColorBlock>& d) {
  d.Field("normalColor", &ColorBlock::normalColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::Describe(assets::TypeDescription<Selectable>& d) {
  d.Field("interactable", &Selectable::interactable_)
      .Field("targetGraphic", &Selectable::targetGraphic_)
      .Field("colors", &Selectable::colors_);
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::For(GetGameObject()).interactable;
}

bool Selectable::IsPressed() const {
  const EventSystem* events = EventSystem::Current(false);
  // With no event system there are no presses, so the widget counts as released.
  return events != nullptr && events->IsPressing(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
  return targetGraphic_ ? targetGraphic_.Get() : GetGameObject().GetComponent<Graphic>();
}

engine::Color Selectable::CurrentTint() const {
  // Disabled is tested first: a widget that stops reacting under a finger shows the disabled tint,
  // not the pressed one.
  const engine::Color c = !IsInteractable() ? colors_.disabledColor
                          : IsPressed()     ? colors_.pressedColor
                                            : colors_.normalColor;
  const float k = colors_.colorMultiplier;
  // Alpha is scaled too, without clamping: the default disabled alpha 0.5 with a multiplier of 2
  // gives 1.
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

}  // namespace engine::ui
