#include "game/ui/widgets/snap_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"

namespace UI {

void SnapScrollView::Describe(engine::assets::TypeDescription<SnapScrollView>& d) {
  d.Field("_itemsParent", &SnapScrollView::_itemsParent)
      .Field("_center", &SnapScrollView::_center)
      .Field("_normalSize", &SnapScrollView::_normalSize)
      .Field("_highlightSize", &SnapScrollView::_highlightSize)
      .Field("_maxDistance", &SnapScrollView::_maxDistance)
      .Field("_dragSensitivity", &SnapScrollView::_dragSensitivity)
      .Field("_positionLerpSpeed", &SnapScrollView::_positionLerpSpeed)
      .Field("_leftBtn", &SnapScrollView::_leftBtn)
      .Field("_rightBtn", &SnapScrollView::_rightBtn);
}

void SnapScrollView::Awake() {
  Init();
}

void SnapScrollView::Init() {
  if (_initialised) return;
  _initialised = true;
  if (!_itemsParent || !_center) {
    engine::Log::Warning("SnapScrollView:: \"" + GetGameObject().Path() + "\" has no " +
                         (_itemsParent ? "centre" : "items parent") + "; it never scrolls.");
  }
  if (engine::ui::RectTransform* row = _itemsParent.Get()) {
    // Children are kept in sibling order.
    for (engine::Transform* child : row->GetTransform().Children()) {
      if (auto* item = child->GetGameObject().GetComponent<SnapScrollItem>()) {
        item->View = this;
        _items.emplace_back(*item);
      }
    }
  }
  if (engine::ui::Button* left = _leftBtn.Get())
    BindToLifetime(left->OnClick().AddListener([this] { Step(-1); }));
  if (engine::ui::Button* right = _rightBtn.Get())
    BindToLifetime(right->OnClick().AddListener([this] { Step(1); }));
}

void SnapScrollView::Step(int direction) {
  const int index = IndexOf(_currentItem.Get());
  if (index < 0 || _items.empty()) return;
  const int next = std::clamp(index + direction, 0, static_cast<int>(_items.size()) - 1);
  SnapScrollItem* item = _items[static_cast<std::size_t>(next)].Get();
  if (next == index || item == nullptr) return;
  ScrollToItem(*item, 0.0f, kButtonLerpSpeed);
}

void SnapScrollView::ScrollToItem(SnapScrollItem& item, float delay, std::optional<float> lerpSpeed,
                                  std::function<void()> callback) {
  _snapping = false;
  const engine::ui::RectTransform* rect = item.Rect();
  _scroll = ScriptedScroll{engine::Ref<SnapScrollItem>(item), std::move(callback), delay,
                           lerpSpeed.value_or(_positionLerpSpeed),
                           rect != nullptr ? rect->Size().x * 0.1f : 0.0f};
}

void SnapScrollView::ForceUpdatePosition() {
  StartRoutine(ForceUpdateAfterTwoFrames());
}

engine::Routine SnapScrollView::ForceUpdateAfterTwoFrames() {
  co_await engine::Wait::NextFrame();
  co_await engine::Wait::NextFrame();
  if (SnapScrollItem* current = _currentItem.Get()) {
    MoveRow(OffsetToCenter(*current));
    ReEvaluate();
  }
}

void SnapScrollView::SelectItem(SnapScrollItem& item) {
  if (IndexOf(&item) < 0) {
    engine::Log::Warning("SnapScrollView:: \"" + item.GetGameObject().Path() +
                         "\" is not an item of \"" + GetGameObject().Path() +
                         "\"; the selection is ignored.");
    return;
  }
  MakeCurrent(item);
  ReviseButtons();
}

void SnapScrollView::ClearLimits() {
  _leftLimitItem = nullptr;
  _rightLimitItem = nullptr;
}

void SnapScrollView::OnBeginDrag(const engine::ui::PointerEventData&) {
  // A scripted scroll finishes first, so that its callback is never lost.
  if (!_currentItem || _scroll) return;
  _dragging = true;
  _snapping = false;
}

void SnapScrollView::OnDrag(const engine::ui::PointerEventData& data) {
  if (!_dragging) return;
  MoveRow(data.delta.x * _dragSensitivity);
  KeepLimitsOnTheirSide();
  ReEvaluate();
}

void SnapScrollView::OnEndDrag(const engine::ui::PointerEventData&) {
  if (!_dragging) return;
  _dragging = false;
  _snapping = true;
  DragEnded.OnNext();
}

void SnapScrollView::Update() {
  if (_scroll) {
    ScriptedScroll& scroll = *_scroll;
    SnapScrollItem* item = scroll.item.Get();
    if (item != nullptr && scroll.delay > 0.0f) {
      scroll.delay -= engine::Time::Delta();
      return;
    }
    if (item == nullptr || std::abs(OffsetToCenter(*item)) * UnitsPerPixel() <= scroll.tolerance) {
      std::function<void()> callback = std::move(scroll.callback);
      _scroll.reset();
      _snapping = true;
      if (callback) callback();
      return;
    }
    MoveRow(OffsetToCenter(*item) * scroll.lerpSpeed);
    ReEvaluate();
    return;
  }
  SnapScrollItem* current = _currentItem.Get();
  if (!_snapping || current == nullptr) return;
  MoveRow(OffsetToCenter(*current) * _positionLerpSpeed);
  ReEvaluate();
}

float SnapScrollView::OffsetToCenter(const SnapScrollItem& item) const {
  const engine::ui::RectTransform* center = _center.Get();
  const engine::ui::RectTransform* rect = item.Rect();
  if (center == nullptr || rect == nullptr) return 0.0f;
  return center->Position().x - rect->Position().x;
}

void SnapScrollView::MoveRow(float pixels) {
  engine::ui::RectTransform* row = _itemsParent.Get();
  if (row == nullptr || pixels == 0.0f) return;
  row->SetPosition(row->Position() + engine::Vector2(pixels, 0.0f));
}

void SnapScrollView::KeepLimitsOnTheirSide() {
  // The right limit item may not pass the centre to the left, the left one not to the right.
  if (SnapScrollItem* right = _rightLimitItem.Get(); right != nullptr) {
    if (const float offset = OffsetToCenter(*right); offset > 0.0f) MoveRow(offset);
  }
  if (SnapScrollItem* left = _leftLimitItem.Get(); left != nullptr) {
    if (const float offset = OffsetToCenter(*left); offset < 0.0f) MoveRow(offset);
  }
}

float SnapScrollView::UnitsPerPixel() const {
  const engine::ui::RectTransform* row = _itemsParent.Get();
  const float scale = row != nullptr ? row->WorldScale().x : 1.0f;
  return scale > 0.0f ? 1.0f / scale : 1.0f;
}

void SnapScrollView::ReEvaluate() {
  const float unitsPerPixel = UnitsPerPixel();
  SnapScrollItem* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  float currentDistance = std::numeric_limits<float>::infinity();
  for (const engine::Ref<SnapScrollItem>& ref : _items) {
    SnapScrollItem* item = ref.Get();
    if (item == nullptr) continue;
    const float d = std::abs(OffsetToCenter(*item)) * unitsPerPixel;
    item->SetHighlightPercentage(d == 0.0f ? 1.0f : _maxDistance / d);
    const float t = d == 0.0f ? 1.0f : std::clamp(_maxDistance / d, 0.0f, 1.0f);
    if (engine::ui::RectTransform* rect = item->Rect())
      rect->SetSizeDelta(_normalSize + (_highlightSize - _normalSize) * t);
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = item;
    }
    if (item == _currentItem.Get()) currentDistance = d;
  }
  if (nearest != nullptr && nearestDistance < currentDistance) MakeCurrent(*nearest);
  ReviseButtons();
}

void SnapScrollView::MakeCurrent(SnapScrollItem& item) {
  if (_currentItem.Get() == &item) return;
  if (SnapScrollItem* old = _currentItem.Get()) old->DisableHighlight();
  _currentItem = &item;
  item.EnableHighlight();
  ItemHighlighted.OnNext(&item);
}

void SnapScrollView::ReviseButtons() {
  const int index = IndexOf(_currentItem.Get());
  const int count = static_cast<int>(_items.size());
  const int leftLimit = IndexOf(_leftLimitItem.Get());
  const int rightLimit = IndexOf(_rightLimitItem.Get());
  const bool left = index >= 0 && index > (leftLimit >= 0 ? leftLimit + 1 : 0);
  const bool right = index >= 0 && index <= (rightLimit >= 0 ? rightLimit : count) - 1;
  if (engine::ui::Button* button = _leftBtn.Get()) button->GetGameObject().SetActive(left);
  if (engine::ui::Button* button = _rightBtn.Get()) button->GetGameObject().SetActive(right);
}

int SnapScrollView::IndexOf(const SnapScrollItem* item) const {
  if (item == nullptr) return -1;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (_items[i].Get() == item) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace UI
