#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// The rectangle of an interface object, laid out inside its parent's rectangle.
//
// Layout (all in the parent's space, whose origin is the parent's pivot): the anchors pick two
// points of the parent's rectangle, as fractions of its size (`AnchorMin`, `AnchorMax`); the
// rectangle spans them plus `SizeDelta`; its pivot (a fraction of its own size) sits at the
// anchors' reference point (the anchors' span at the pivot's fractions) plus `AnchoredPosition`.
// A root canvas's rectangle covers the screen (see Canvas); a rectangle with neither a parent
// rectangle nor a canvas is laid out in the screen as if it were its parent.
//
// The screen is the interface's world space: positions there are screen pixels, origin at the
// bottom left. Canvases scale their content by their scale factor, and each object's transform
// scale (x and y) scales its rectangle and everything below it about its pivot. Rectangles do
// not rotate.
class RectTransform final : public Component {
 public:
  static void Describe(assets::TypeDescription<RectTransform>& d);

  Vector2 AnchorMin() const noexcept { return anchorMin_; }
  void SetAnchorMin(Vector2 value) { anchorMin_ = value; }
  Vector2 AnchorMax() const noexcept { return anchorMax_; }
  void SetAnchorMax(Vector2 value) { anchorMax_ = value; }
  Vector2 Pivot() const noexcept { return pivot_; }
  void SetPivot(Vector2 value) { pivot_ = value; }
  Vector2 AnchoredPosition() const noexcept { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 value) { anchoredPosition_ = value; }
  Vector2 SizeDelta() const noexcept { return sizeDelta_; }
  void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }
  // The lower-left and upper-right corners relative to the anchors; setting one keeps the other.
  Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vector2 value);
  Vector2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1.0f) - pivot_); }
  void SetOffsetMax(Vector2 value);

  // The rectangle in its own space (origin at the pivot), unscaled.
  Rect GetRect() const { return Place().local; }
  Vector2 Size() const { return GetRect().Size(); }
  // The pivot's position in the parent's space; setting it changes `AnchoredPosition`.
  Vector2 LocalPosition() const { return Place().localPosition; }
  void SetLocalPosition(Vector2 position);
  // The pivot on the screen, in pixels; setting it changes `AnchoredPosition`.
  Vector2 Position() const { return Place().position; }
  void SetPosition(Vector2 position);
  // Pixels per unit of this rectangle's own space.
  Vector2 WorldScale() const { return Place().scale; }
  // The rectangle on the screen, in pixels.
  Rect ScreenRect() const;

  // A screen point in this rectangle's own space (origin at its pivot).
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  Vector2 LocalToScreen(Vector2 localPoint) const;

  // The rectangle of the nearest ancestor that has one, or null.
  RectTransform* ParentRect() const;

  // Where the rectangle sits, worked out up its chain of parents. Walks down the hierarchy (the
  // event system's hit test) place each rectangle inside its parent's placement instead, so that
  // no chain is worked out twice.
  struct Placement {
    Rect local;                     // own space
    Vector2 localPosition{0.0f};    // pivot, in the parent's space
    Vector2 anchorReference{0.0f};  // in the parent's space
    Vector2 position{0.0f};         // pivot, on the screen
    Vector2 scale{1.0f};            // pixels per unit of own space

    // The rectangle on the screen, in pixels.
    Rect ScreenRect() const {
      const Vector2 a = position + scale * local.min;
      const Vector2 b = position + scale * local.max;
      return Rect{glm::min(a, b), glm::max(a, b)};
    }
  };
  Placement Place() const;
  // Inside `outer`, the placement of the nearest ancestor with a rectangle (not for a root
  // canvas, which covers the screen).
  Placement PlaceInside(const Placement& outer) const;

 private:
  Vector2 anchorMin_{0.5f};
  Vector2 anchorMax_{0.5f};
  Vector2 pivot_{0.5f};
  Vector2 anchoredPosition_{0.0f};
  Vector2 sizeDelta_{100.0f};
};

}  // namespace engine::ui
