#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/rx/subject.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// A scroll view: dragging anywhere on it moves its content inside the viewport (its own
// rectangle unless one is set), along the axes it scrolls, never further than the content's
// edges allow. Content smaller than the viewport along an axis does not move along it. A drag
// that starts on a button inside takes the touch over, so the button does not click.
//
// `NormalizedPosition` is (0, 0) with the content's lower-left corner at the viewport's and
// (1, 1) with its upper-right corner at the viewport's.
class ScrollRect final : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  static void Describe(assets::TypeDescription<ScrollRect>& d);

  // Fires with the normalized position after every move.
  rx::Subject<Vector2> ValueChanged;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const noexcept { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const noexcept { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  bool IsDragging() const noexcept { return dragging_; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 private:
  RectTransform* Viewport() const;
  // Moves the content by `shift` screen pixels along the axes it scrolls, within its limits.
  void MoveContent(Vector2 shift);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool dragging_ = false;
};

}  // namespace engine::ui
