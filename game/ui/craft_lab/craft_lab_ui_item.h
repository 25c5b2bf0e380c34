#pragma once

#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/rx/subject.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/hands/config/hand_config.h"

namespace UI {

// A hand in the craft laboratory: one of the palette's, or one of the two slots' (which copy
// the palette item they were chosen from). A tinted item ignores taps.
class CraftLabUIItem final : public engine::Component, public engine::ui::PointerClickHandler {
 public:
  static void Describe(engine::assets::TypeDescription<CraftLabUIItem>& d);

  // Fires with the item when it is tapped while not tinted.
  engine::rx::Subject<CraftLabUIItem*> Click;

  const Data::Hands::HandConfig* Config() const noexcept { return _handConfig; }
  // Empty when the item has no configuration.
  const std::string& HandId() const;
  engine::ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  bool IsBlackedOut() const noexcept { return _isBlackedOut; }
  bool VisualShown() const { return _visual && _visual->ActiveSelf(); }

  // Takes `other`'s hand, icon, size and place on the screen.
  void CopyItem(const CraftLabUIItem& other);
  void ToggleVisual(bool state);
  void ToggleBlackout(bool state);

  void OnPointerClick(const engine::ui::PointerEventData& data) override;

 private:
  const Data::Hands::HandConfig* _handConfig = nullptr;
  engine::Ref<engine::GameObject> _visual;
  engine::Ref<engine::ui::Image> _icon;
  engine::Color _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color _blackoutColor{125.0f / 255.0f, 125.0f / 255.0f, 125.0f / 255.0f, 1.0f};
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  bool _isBlackedOut = false;
};

}  // namespace UI
