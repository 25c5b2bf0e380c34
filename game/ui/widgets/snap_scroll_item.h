#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace UI {

class SnapScrollView;

// One item of a snapping carousel. Its view sets `View` when it collects its items. Items that
// react to being centred override the three calls; the base does nothing.
class SnapScrollItem : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<SnapScrollItem>& d);

  virtual void EnableHighlight() {}
  virtual void DisableHighlight() {}
  virtual void SetHighlightPercentage(float percentage) { (void)percentage; }

  // Its rectangle: the one set in data, else the one of its object (null without either).
  engine::ui::RectTransform* Rect() const;

  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Ref<SnapScrollView> View;
};

}  // namespace UI
