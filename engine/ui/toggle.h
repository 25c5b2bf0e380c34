#pragma once

#include "engine/assets/describe.h"
#include "engine/rx/subject.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// An on/off switch: a click while interactable flips it. `ValueChanged` fires with the new
// value whenever it changes, by a click or by `SetIsOn`.
class Toggle final : public Selectable, public PointerClickHandler {
 public:
  static void Describe(assets::TypeDescription<Toggle>& d);

  rx::Subject<bool> ValueChanged;

  bool IsOn() const noexcept { return isOn_; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value) { isOn_ = value; }
  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool isOn_ = true;
};

}  // namespace engine::ui
