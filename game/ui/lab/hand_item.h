#pragma once

#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/hands/config/hand_config.h"
#include "game/ui/item_state.h"

namespace UI {

// One hand in a laboratory tab: locked, unlocked (clickable) or selected, with a marker while
// the hand is new. Its icons are mirrored on the right side so that the art faces the right way.
class HandItem final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<HandItem>& d);

  // Fires with the item when its button is clicked (only an unlocked item can be).
  engine::rx::Subject<HandItem*> Clicked;

  const Data::Hands::HandConfig* Config() const noexcept { return _handConfig; }
  // Empty when the item has no configuration.
  const std::string& HandId() const;
  engine::ui::RectTransform* RectTransform() const { return _rectTransform.Get(); }
  UIItemState State() const noexcept { return _state; }

  void SetState(UIItemState state);
  void SetHandType(HandType type);
  void ToggleIndicator(bool state);
  bool IndicatorShown() const { return _indicator && _indicator->ActiveSelf(); }

 protected:
  void Awake() override;

 private:
  const Data::Hands::HandConfig* _handConfig = nullptr;
  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::GameObject> _selectedState;
  engine::Ref<engine::GameObject> _unlockedState;
  engine::Ref<engine::GameObject> _lockedState;
  engine::Ref<engine::GameObject> _indicator;
  std::vector<engine::Ref<engine::ui::Image>> _handIcons;
  engine::Vector3 _leftIconScale{1.0f, 1.0f, 1.0f};
  engine::Vector3 _rightIconScale{-1.0f, 1.0f, 1.0f};
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  UIItemState _state = UIItemState::Locked;
};

}  // namespace UI
