#include "game/ui/widgets/snap_scroll_item.h"

#include "engine/core/game_object.h"
#include "game/ui/widgets/snap_scroll_view.h"

namespace UI {

void SnapScrollItem::Describe(engine::assets::TypeDescription<SnapScrollItem>& d) {
  d.Field("_rectTransform", &SnapScrollItem::_rectTransform);
}

engine::ui::RectTransform* SnapScrollItem::Rect() const {
  if (_rectTransform) return _rectTransform.Get();
  return GetGameObject().GetComponent<engine::ui::RectTransform>();
}

}  // namespace UI
