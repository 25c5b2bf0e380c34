#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subject.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/item_state.h"
#include "game/ui/lab/hand_item.h"
#include "game/ui/lab/hand_tab_button.h"

namespace UI {

// One tab of a laboratory menu: a header button and a vertical scrolling list of hand items
// for one side. Item looks come from the profile each time the tab is shown; only the item of
// the selected hand is remembered, so that a click can unselect it.
class HandTab final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<HandTab>& d);

  // Fires with the tab when it is shown.
  engine::rx::Subject<HandTab*> Activated;

  // The header shows this tab; every item gets its state and is listened to. Once.
  void Initialize();
  void SetHandType(HandType type);
  HandType Type() const noexcept { return _handType; }
  // Shows or hides the tab. Shown: items revised, content back at the top, `Activated` fired.
  void Toggle(bool state);
  void ReviseIndicatorsStates();
  bool HasNewHands() const;
  void ResetScrollContentPos();
  // Scrolls the item of `handId` to the scroll centre over `duration` seconds, with dragging off
  // meanwhile; then runs `callback` once and allows dragging again. An id no item shows is
  // warned about and ends the scroll at once, callback included. A scroll still running ends
  // first (its callback runs), as it does when the content is put back at the top.
  void ScrollToItem(std::string_view handId, float duration, std::function<void()> callback);
  // The first item that shows `handId`, or null.
  HandItem* GetItemById(std::string_view handId) const;
  void ToggleScrolling(bool state);

  const std::vector<engine::Ref<HandItem>>& Items() const noexcept { return _items; }
  HandTabButton* Button() const { return _button.Get(); }
  engine::ui::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }

 private:
  void ReviseItemsStates();
  UIItemState StateOf(const HandItem& item) const;
  void OnItemClicked(HandItem* item);
  // A scroll that is cut short still ends: its callback runs and dragging comes back.
  void StopScroll();
  void EndScroll();

  engine::Ref<HandTabButton> _button;
  engine::Ref<engine::ui::RectTransform> _scrollCenter;
  engine::Ref<engine::ui::RectTransform> _scrollContent;
  engine::Ref<engine::ui::ScrollRect> _scrollRect;
  std::vector<engine::Ref<HandItem>> _items;
  HandType _handType = HandType::Left;
  engine::Ref<HandItem> _selectedItem;
  std::function<void()> _scrollCallback;
  engine::tween::Tween _scroll;
  bool _initialized = false;
};

}  // namespace UI
