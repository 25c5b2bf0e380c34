#pragma once

#include <algorithm>

#include "engine/math/math.h"

namespace engine::ui {

// An axis-aligned rectangle from its lower-left corner `min` to its upper-right corner `max`.
struct Rect {
  Vector2 min{0.0f};
  Vector2 max{0.0f};

  Vector2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  // Edges count as inside.
  bool Contains(Vector2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // The overlap of both; empty (max below min) when they do not meet.
  Rect Intersect(const Rect& other) const {
    return Rect{glm::max(min, other.min), glm::min(max, other.max)};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
