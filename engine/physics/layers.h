#pragma once

#include <array>
#include <cstdint>

#include "engine/core/layer_mask.h"

namespace engine::physics {

using engine::LayerMask;

namespace Layers {
inline constexpr int Default = 0;
// Colliders on this layer are seen only by queries whose mask names it outright: aim helpers,
// invisible blockers and the like, which no hand or blast must ever hit.
inline constexpr int HiddenFromQueries = 2;
// The mask of a query that is given none: every layer but `HiddenFromQueries`.
inline constexpr LayerMask DefaultQueryMask = LayerMask::All().Without(HiddenFromQueries);
}  // namespace Layers

// Which pairs of layers collide and touch. Starts with every pair colliding; the relation is
// symmetric, so setting (a, b) sets (b, a).
class CollisionMatrix {
 public:
  CollisionMatrix() noexcept { rows_.fill(LayerMask::All()); }

  // Layers outside 0..31 never collide; setting them is ignored.
  bool Collides(int a, int b) const noexcept { return Row(a).Contains(b); }
  void SetCollides(int a, int b, bool collide) noexcept;
  // Every layer that `layer` collides with.
  LayerMask Row(int layer) const noexcept {
    return layer >= 0 && layer < 32 ? rows_[static_cast<std::size_t>(layer)] : LayerMask::None();
  }

  friend bool operator==(const CollisionMatrix&, const CollisionMatrix&) noexcept = default;

 private:
  std::array<LayerMask, 32> rows_;
};

}  // namespace engine::physics
