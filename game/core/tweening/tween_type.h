/*
 * Defines the two ends of a two-state tweener and the kinds of interpolation, and specializes the
 * engine's `EnumNames` to pair each value with a text name.
 */
#pragma once

#include <span>

#include "engine/assets/enum_names.h"

namespace Tweening {

enum class ABState { AState = 0, BState = 1 };

// The numbers are set by hand and skip 2 to 4. `TweenExt` puts them in its error text, so
// `CustomCurve`, which it has no case for, is reported as type 6.
enum class TweenType { MoveTowards = 0, Lerp = 1, InOutBack = 5, CustomCurve = 6 };

}  // namespace Tweening

template <>
struct engine::assets::EnumNames<Tweening::ABState> {
  static constexpr EnumEntry<Tweening::ABState> kEntries[] = {
      {"AState", Tweening::ABState::AState}, {"BState", Tweening::ABState::BState}};
  static std::span<const EnumEntry<Tweening::ABState>> Entries() { return kEntries; }
};

// A new enumerator needs its own entry here; the compiler does not notice one left out.
template <>
struct engine::assets::EnumNames<Tweening::TweenType> {
  static constexpr EnumEntry<Tweening::TweenType> kEntries[] = {
      {"MoveTowards", Tweening::TweenType::MoveTowards},
      {"Lerp", Tweening::TweenType::Lerp},
      {"InOutBack", Tweening::TweenType::InOutBack},
      {"CustomCurve", Tweening::TweenType::CustomCurve}};
  static std::span<const EnumEntry<Tweening::TweenType>> Entries() { return kEntries; }
};
