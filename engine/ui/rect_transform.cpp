#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

void RectTransform::Describe(assets::TypeDescription<RectTransform>& d) {
  d.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  // Read first, because it depends on the fields changed below. With pivot 0.5, position 0 and
  // size 100 the offsets are -50 and 50; a new minimum of -30 gives size 80 and position -30 + 40
  // = 10, so the maximum stays 50.
  const Vector2 max = OffsetMax();
  sizeDelta_ = max - value;
  anchoredPosition_ = value + sizeDelta_ * pivot_;
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 min = OffsetMin();
  sizeDelta_ = value - min;
  anchoredPosition_ = min + sizeDelta_ * pivot_;
}

RectTransform* RectTransform::ParentRect() const {
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    // Ancestors without a rectangle are stepped over, so their position and scale do not affect
    // the layout.
    if (RectTransform* rect = t->GetGameObject().GetComponent<RectTransform>()) return rect;
  }
  return nullptr;
}

namespace {

Vector2 ScreenSize() {
  const input::InputSystem* input = input::InputSystem::Current();
  return input != nullptr ? input->ScreenSize() : input::InputSystem::kDefaultScreenSize;
}

Vector2 OwnScale(const Transform& transform) {
  const Vector3 scale = transform.LocalScale();
  return {scale.x, scale.y};
}

}  // namespace

RectTransform::Placement RectTransform::Place() const {
  Placement p;
  const Canvas* canvas = GetGameObject().GetComponent<Canvas>();
  if (canvas != nullptr && canvas->IsRootCanvas()) {
    // Covers the screen whatever its own values say.
    const float factor = canvas->ScaleFactor();
    const Vector2 size = ScreenSize() / factor;
    p.local = Rect{-pivot_ * size, (Vector2(1.0f) - pivot_) * size};
    p.position = pivot_ * ScreenSize();
    p.localPosition = p.position;
    p.anchorReference = p.position;
    p.scale = Vector2(factor) * OwnScale(GetTransform());
    return p;
  }
  const RectTransform* parent = ParentRect();
  Placement outer;
  if (parent != nullptr) {
    outer = parent->Place();
  } else {
    const Vector2 screen = ScreenSize();
    outer.local = Rect{Vector2(0.0f), screen};
  }
  return PlaceInside(outer);
}

RectTransform::Placement RectTransform::PlaceInside(const Placement& outer) const {
  Placement p;
  const Vector2 parentSize = outer.local.Size();
  const Vector2 anchorLow = outer.local.min + anchorMin_ * parentSize;
  const Vector2 anchorHigh = outer.local.min + anchorMax_ * parentSize;
  const Vector2 size = (anchorHigh - anchorLow) + sizeDelta_;
  p.local = Rect{-pivot_ * size, (Vector2(1.0f) - pivot_) * size};
  p.anchorReference = anchorLow + (anchorHigh - anchorLow) * pivot_;
  p.localPosition = p.anchorReference + anchoredPosition_;
  p.position = outer.position + outer.scale * p.localPosition;
  p.scale = outer.scale * OwnScale(GetTransform());
  return p;
}

void RectTransform::SetLocalPosition(Vector2 position) {
  // The reference point does not depend on anchoredPosition_, so one subtraction is exact.
  anchoredPosition_ = position - Place().anchorReference;
}

void RectTransform::SetPosition(Vector2 position) {
  const RectTransform* parent = ParentRect();
  if (parent == nullptr) {
    SetLocalPosition(position);
    return;
  }
  SetLocalPosition(parent->ScreenToLocal(position));
}

Rect RectTransform::ScreenRect() const {
  return Place().ScreenRect();
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  const Placement p = Place();
  // An axis scaled to zero is divided by 1 instead, which keeps the result finite.
  const Vector2 scale{p.scale.x != 0.0f ? p.scale.x : 1.0f, p.scale.y != 0.0f ? p.scale.y : 1.0f};
  return (screenPoint - p.position) / scale;
}

Vector2 RectTransform::LocalToScreen(Vector2 localPoint) const {
  const Placement p = Place();
  return p.position + p.scale * localPoint;
}

}  // namespace engine::ui
