#pragma once

#include <span>

#include "engine/assets/enum_names.h"

namespace UI {

// The look of a laboratory or shop item.
enum class UIItemState { Selected = 0, Unlocked = 1, Locked = 2 };

// The hand slot a laboratory view serves.
enum class HandType { Left = 0, Right = 1 };

}  // namespace UI

template <>
struct engine::assets::EnumNames<UI::HandType> {
  using T = UI::HandType;
  static constexpr EnumEntry<T> kEntries[] = {{"Left", T::Left}, {"Right", T::Right}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};
