#pragma once

#include <bit>
#include <cstdint>

namespace engine {

// A set of object layers (0 to 31), one bit each: what a physics query hits, what a camera draws.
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

}  // namespace engine
