#pragma once

#include <span>
#include <string_view>

namespace engine::assets {

template <class E>
struct EnumEntry {
  std::string_view name;
  E value;
};

// The names content files use for the values of an enumeration. Specialise it beside the enum:
//
//   template <>
//   struct engine::assets::EnumNames<Pooling::PoolType> {
//     static constexpr EnumEntry<Pooling::PoolType> kEntries[] = {{"None", PoolType::None}, ...};
//     static std::span<const EnumEntry<Pooling::PoolType>> Entries() { return kEntries; }
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumNames<E>::Entries() } -> std::convertible_to<std::span<const EnumEntry<E>>>;
};

}  // namespace engine::assets
