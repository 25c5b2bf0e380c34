/*
 * Moves a content rectangle within a viewport, by drag deltas or to a normalized position. Both
 * ways end in MoveContent, which limits the shift, drops the axes that do not scroll, moves the
 * content and then fires ValueChanged. Limits and positions are measured from the two screen
 * rectangles each time, so both may be resized between calls. OnDrag acts only between OnBeginDrag
 * and OnEndDrag.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine::ui {

void ScrollRect::Describe(assets::TypeDescription<ScrollRect>& d) {
  d.Field("content", &ScrollRect::content_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontal", &ScrollRect::horizontal_)
      .Field("vertical", &ScrollRect::vertical_);
}

RectTransform* ScrollRect::Viewport() const {
  if (viewport_) return viewport_.Get();
  return GetGameObject().GetComponent<RectTransform>();
}

namespace {

// How far the content may move along one axis, in screen pixels: [low, high].
void Limits(float contentMin, float contentMax, float viewMin, float viewMax, float& low,
            float& high) {
  // Content that fits gets an empty range; without this, low could end up above high.
  if (contentMax - contentMin <= viewMax - viewMin) {
    low = high = 0.0f;
    return;
  }
  // Content from 0 to 300 in a viewport from 0 to 100 may shift by -200 to 0. Content at 20 to 320
  // gets -220 to -20, so even a tiny drag pulls it back to the edge.
  low = viewMax - contentMax;   // content's far edge reaches the viewport's
  high = viewMin - contentMin;  // content's near edge reaches the viewport's
}

}  // namespace

void ScrollRect::MoveContent(Vector2 shift) {
  RectTransform* content = content_.Get();
  const RectTransform* view = Viewport();
  if (content == nullptr || view == nullptr) return;
  const Rect c = content->ScreenRect();
  const Rect v = view->ScreenRect();
  Vector2 low{0.0f};
  Vector2 high{0.0f};
  Limits(c.min.x, c.max.x, v.min.x, v.max.x, low.x, high.x);
  Limits(c.min.y, c.max.y, v.min.y, v.max.y, low.y, high.y);
  Vector2 applied = glm::clamp(shift, low, high);
  if (!horizontal_) applied.x = 0.0f;
  if (!vertical_) applied.y = 0.0f;
  // Pushing against an edge moves nothing and fires no event.
  if (applied == Vector2(0.0f)) return;
  content->SetPosition(content->Position() + applied);
  ValueChanged.OnNext(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
  const RectTransform* content = content_.Get();
  const RectTransform* view = Viewport();
  if (content == nullptr || view == nullptr) return Vector2(0.0f);
  const Rect c = content->ScreenRect();
  const Rect v = view->ScreenRect();
  Vector2 result{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const float room = c.Size()[axis] - v.Size()[axis];
    // Content 300 wide starting at -50, in a viewport of 100 starting at 0, has room 200 and gives
    // 50 / 200 = 0.25. Without room the answer is 0, which also avoids dividing by zero.
    result[axis] = room > 0.0f ? std::clamp((v.min[axis] - c.min[axis]) / room, 0.0f, 1.0f) : 0.0f;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  const RectTransform* content = content_.Get();
  const RectTransform* view = Viewport();
  if (content == nullptr || view == nullptr) return;
  const Rect c = content->ScreenRect();
  const Rect v = view->ScreenRect();
  Vector2 shift{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    const float room = c.Size()[axis] - v.Size()[axis];
    if (room <= 0.0f) continue;
    // The inverse of NormalizedPosition: 0.25 of a room of 200 puts the content's minimum 50 below
    // the viewport's.
    const float wantedMin = v.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * room;
    shift[axis] = wantedMin - c.min[axis];
  }
  MoveContent(shift);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (dragging_) MoveContent(data.delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
}

}  // namespace engine::ui
