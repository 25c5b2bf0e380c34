#pragma once

#include "engine/assets/describe.h"
#include "engine/ui/callback_list.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// Runs its click callbacks when a press on it is released over it, while it is interactable.
class Button final : public Selectable, public PointerClickHandler {
 public:
  static void Describe(assets::TypeDescription<Button>& d);

  CallbackList& OnClick() noexcept { return onClick_; }
  void OnPointerClick(const PointerEventData& data) override;

 private:
  CallbackList onClick_;
};

}  // namespace engine::ui
