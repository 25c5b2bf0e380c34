/*
 * Switches collision for a pair of layers in both rows: (8, 9) changes bit 9 of row 8 and bit 8 of
 * row 9.
 */
#include "engine/physics/layers.h"

namespace engine::physics {

void CollisionMatrix::SetCollides(int a, int b, bool collide) noexcept {
  if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
  auto set = [collide](LayerMask& row, int layer) {
    row = collide ? row.With(layer) : row.Without(layer);
  };
  set(rows_[static_cast<std::size_t>(a)], b);
  set(rows_[static_cast<std::size_t>(b)], a);
}

}  // namespace engine::physics
