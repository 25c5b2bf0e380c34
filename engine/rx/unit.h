#pragma once

namespace engine::rx {

// The payload of a signal that carries no data.
struct Unit {
  friend constexpr bool operator==(Unit, Unit) noexcept { return true; }
};

inline constexpr Unit unit{};

}  // namespace engine::rx
