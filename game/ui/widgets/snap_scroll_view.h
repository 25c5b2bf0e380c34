#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/rx/subject.h"
#include "engine/rx/unit.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/snap_scroll_item.h"

namespace UI {

// A horizontal carousel (the laboratory's hands, the skin shop's skins) that snaps the item
// nearest to `_center`. The items are the `SnapScrollItem`s among the children of
// `_itemsParent`, in sibling order; the view moves `_itemsParent` sideways.
//
// - Dragging moves the row with the finger (`_dragSensitivity`), never pulling a limit item past
//   the centre; snapping pauses while a drag runs.
// - Snapping, every frame: the row closes `_positionLerpSpeed` of the gap between the current
//   item and the centre.
// - After every move the items are re-evaluated: each gets its highlight and its size by its
//   distance to the centre (`_maxDistance` scales it), and the nearest item becomes current
//   (`ItemHighlighted`).
// - The left and right buttons scroll one item over.
// Dragging and snapping need a current item: until one is selected (`SelectItem`, a scroll to an
// item, `ForceUpdatePosition` after a selection) they do nothing.
class SnapScrollView final : public engine::Component,
                             public engine::FrameUpdate,
                             public engine::ui::BeginDragHandler,
                             public engine::ui::DragHandler,
                             public engine::ui::EndDragHandler {
 public:
  static constexpr float kButtonLerpSpeed = 0.15f;

  static void Describe(engine::assets::TypeDescription<SnapScrollView>& d);

  engine::rx::Subject<engine::rx::Unit> DragEnded;
  engine::rx::Subject<SnapScrollItem*> ItemHighlighted;

  // Scrolls until `item` is within a tenth of its width of the centre (after `delay` seconds,
  // closing `lerpSpeed` of the gap per frame, `_positionLerpSpeed` by default), then snaps on
  // and runs `callback`. Stops snapping meanwhile.
  void ScrollToItem(SnapScrollItem& item, float delay = 0.0f,
                    std::optional<float> lerpSpeed = std::nullopt,
                    std::function<void()> callback = nullptr);
  // Two frames from now, puts the current item exactly on the centre.
  void ForceUpdatePosition();
  void SelectItem(SnapScrollItem& item);
  void SetLeftLimitItem(SnapScrollItem& item) { _leftLimitItem = &item; }
  void SetRightLimitItem(SnapScrollItem& item) { _rightLimitItem = &item; }
  void ClearLimits();

  SnapScrollItem* CurrentItem() const { return _currentItem.Get(); }
  const std::vector<engine::Ref<SnapScrollItem>>& Items() const noexcept { return _items; }
  bool IsSnapping() const noexcept { return _snapping; }

  void OnBeginDrag(const engine::ui::PointerEventData& data) override;
  void OnDrag(const engine::ui::PointerEventData& data) override;
  void OnEndDrag(const engine::ui::PointerEventData& data) override;
  void Update() override;

  engine::Ref<engine::ui::RectTransform> _itemsParent;
  engine::Ref<engine::ui::RectTransform> _center;
  engine::Vector2 _normalSize{100.0f};
  engine::Vector2 _highlightSize{100.0f};
  float _maxDistance = 100.0f;
  float _dragSensitivity = 1.0f;
  float _positionLerpSpeed = 0.1f;
  engine::Ref<engine::ui::Button> _leftBtn;
  engine::Ref<engine::ui::Button> _rightBtn;

 protected:
  void Awake() override;

 private:
  struct ScriptedScroll {
    engine::Ref<SnapScrollItem> item;
    std::function<void()> callback;
    float delay = 0.0f;
    float lerpSpeed = 0.1f;
    float tolerance = 0.0f;
  };

  void Init();
  void Step(int direction);
  // Screen pixels from the centre to the item's pivot, along x; 0 without a centre.
  float OffsetToCenter(const SnapScrollItem& item) const;
  // Moves the row by `pixels` along x.
  void MoveRow(float pixels);
  void KeepLimitsOnTheirSide();
  void ReEvaluate();
  void MakeCurrent(SnapScrollItem& item);
  void ReviseButtons();
  int IndexOf(const SnapScrollItem* item) const;
  // Pixels per unit of the row's own space, so that distances compare with authored sizes.
  float UnitsPerPixel() const;
  engine::Routine ForceUpdateAfterTwoFrames();

  std::vector<engine::Ref<SnapScrollItem>> _items;
  engine::Ref<SnapScrollItem> _currentItem;
  engine::Ref<SnapScrollItem> _leftLimitItem;
  engine::Ref<SnapScrollItem> _rightLimitItem;
  std::optional<ScriptedScroll> _scroll;
  bool _snapping = true;
  bool _dragging = false;
  bool _initialised = false;
};

}  // namespace UI
