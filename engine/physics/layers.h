#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace engine::physics {

// A set of object layers (0 to 31), one bit each.
struct LayerMask {
  std::uint32_t value = 0;

  static constexpr LayerMask All() noexcept { return {0xFFFFFFFFu}; }
  static constexpr LayerMask None() noexcept { return {0u}; }
  // A layer outside 0..31 gives the empty mask.
  static constexpr LayerMask Of(int layer) noexcept {
    return {layer >= 0 && layer < 32 ? 1u << layer : 0u};
  }

  constexpr bool Contains(int layer) const noexcept { return (value & Of(layer).value) != 0; }
  constexpr LayerMask With(int layer) const noexcept { return {value | Of(layer).value}; }
  constexpr LayerMask Without(int layer) const noexcept { return {value & ~Of(layer).value}; }
  // The layer of a one-layer mask (the base-2 logarithm of its value); -1 for the empty mask.
  constexpr int ToLayer() const noexcept { return value == 0 ? -1 : 31 - std::countl_zero(value); }

  friend constexpr bool operator==(LayerMask, LayerMask) noexcept = default;
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) noexcept {
    return {a.value | b.value};
  }
  friend constexpr LayerMask operator&(LayerMask a, LayerMask b) noexcept {
    return {a.value & b.value};
  }
};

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
