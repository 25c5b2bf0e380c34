#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "game/progression/detail/profile_layout.h"
#include "game/progression/player_data.h"

// The one description of the profile's records: for each record, its class name and its members
// in file order, each with its name and the C++ member it is. The writer, the graph mapping and
// the stream-order reader all walk these tables, so a member is added, renamed or moved in one
// place. The runtime's own collection records (list, set, comparer) are not the game's to
// describe; their shapes stay beside the layout.
namespace Profile::detail {

// One member of record R: its name in the file and the C++ member that holds it.
template <class R, class T>
struct Field {
  std::string_view name;
  T R::*member;
};
template <class R, class T>
Field(std::string_view, T R::*) -> Field<R, T>;

template <class R>
struct Schema;

template <>
struct Schema<Data::RateUs::RateUsData> {
  using R = Data::RateUs::RateUsData;
  static constexpr std::string_view kClass = kRateUsDataClass;
  static constexpr auto kFields = std::make_tuple(
      Field{"RateUsDeniedCompletely", &R::RateUsDeniedCompletely},
      Field{"RateUsFirstCancel", &R::RateUsFirstCancel},
      Field{"RateUsSecondCancel", &R::RateUsSecondCancel}, Field{"RateUsLevels", &R::RateUsLevels},
      Field{"RateUsSessionsPlayed", &R::RateUsSessionsPlayed},
      Field{"LastCancelTime", &R::LastCancelTime});
};

template <>
struct Schema<Data::Features::FeatureData> {
  using R = Data::Features::FeatureData;
  static constexpr std::string_view kClass = kFeatureDataClass;
  static constexpr auto kFields =
      std::make_tuple(Field{"Index", &R::Index}, Field{"Progress", &R::Progress});
};

template <>
struct Schema<Data::Levels::LevelTrackData> {
  using R = Data::Levels::LevelTrackData;
  static constexpr std::string_view kClass = kLevelTrackDataClass;
  static constexpr auto kFields =
      std::make_tuple(Field{"Index", &R::Index}, Field{"PassesCount", &R::PassesCount});
};

template <>
struct Schema<Data::Skins::SkinData> {
  using R = Data::Skins::SkinData;
  static constexpr std::string_view kClass = kSkinDataClass;
  static constexpr auto kFields = std::make_tuple(
      Field{"Id", &R::Id}, Field{"Unlocked", &R::Unlocked}, Field{"AdsWatched", &R::AdsWatched});
};

template <>
struct Schema<Data::Skins::SkinSelectionData> {
  using R = Data::Skins::SkinSelectionData;
  static constexpr std::string_view kClass = kSkinSelectionDataClass;
  static constexpr auto kFields =
      std::make_tuple(Field{"EntityId", &R::EntityId}, Field{"SkinId", &R::SkinId});
};

template <>
struct Schema<Data::Skins::SkinShopData> {
  using R = Data::Skins::SkinShopData;
  static constexpr std::string_view kClass = kSkinShopDataClass;
  static constexpr auto kFields = std::make_tuple(
      Field{"EntityId", &R::EntityId}, Field{"RandomUnlockPrice", &R::RandomUnlockPrice});
};

template <>
struct Schema<PlayerData> {
  using R = PlayerData;
  static constexpr std::string_view kClass = kPlayerDataClass;
  static constexpr auto kFields = std::make_tuple(
      Field{"Version", &R::Version}, Field{"VisualLevelIndex", &R::VisualLevelIndex},
      Field{"ActualLevelIndex", &R::ActualLevelIndex},
      Field{"MaxActualLevelIndex", &R::MaxActualLevelIndex},
      Field{"VisualLocationIndex", &R::VisualLocationIndex},
      Field{"ActualLocationIndex", &R::ActualLocationIndex},
      Field{"LocationLevelIndex", &R::LocationLevelIndex}, Field{"SoftCurrency", &R::SoftCurrency},
      Field{"PlaceInLeaderboard", &R::PlaceInLeaderboard}, Field{"Killings", &R::Killings},
      Field{"VibroDisabled", &R::VibroDisabled}, Field{"SoundDisabled", &R::SoundDisabled},
      Field{"RateUsData", &R::RateUsData}, Field{"TotalSessionsPlayed", &R::TotalSessionsPlayed},
      Field{"UnlockedHandsIds", &R::UnlockedHandsIds},
      Field{"SelectedRightHandId", &R::SelectedRightHandId},
      Field{"SelectedLeftHandId", &R::SelectedLeftHandId},
      Field{"UnlockingFeatureData", &R::UnlockingFeatureData},
      Field{"LevelTrackDatas", &R::LevelTrackDatas}, Field{"TutorialPassed", &R::TutorialPassed},
      Field{"SkinDatas", &R::SkinDatas}, Field{"SkinSelectionDatas", &R::SkinSelectionDatas},
      Field{"SkinShopDatas", &R::SkinShopDatas}, Field{"NewHandsIds", &R::NewHandsIds},
      Field{"LabTutorialPassed", &R::LabTutorialPassed},
      Field{"FreeCombinationUsed", &R::FreeCombinationUsed});
};

// What kind of C++ member holds a value, and so how it is recorded.
template <class T>
inline constexpr bool kIsRecord = requires {
  Schema<T>::kClass;
};
template <class T>
inline constexpr bool kIsSet = std::is_same_v<T, std::optional<StringSet>>;
template <class T>
struct ListOf {
  using Element = void;
};
template <class E>
struct ListOf<std::optional<std::vector<E>>> {
  using Element = E;
};
template <class T>
inline constexpr bool kIsList = !std::is_void_v<typename ListOf<T>::Element>;

template <class T>
constexpr MemberKind KindOf() {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return MemberKind::Int32;
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return MemberKind::Int64;
  } else if constexpr (std::is_same_v<T, bool>) {
    return MemberKind::Bool;
  } else if constexpr (std::is_same_v<T, std::string> ||
                       std::is_same_v<T, std::optional<std::string>>) {
    return MemberKind::String;
  } else {
    static_assert(kIsRecord<T> || kIsSet<T> || kIsList<T>, "a member the file cannot hold");
    return MemberKind::Record;
  }
}

template <class R>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(Schema<R>::kFields)>;

// The member of R at `I`, and its C++ type.
template <class R, std::size_t I>
inline constexpr auto kField = std::get<I>(Schema<R>::kFields);
template <class R, std::size_t I>
using FieldType = std::remove_cvref_t<decltype(std::declval<R&>().*kField<R, I>.member)>;

// Calls f(index, field) for every member of R in file order.
template <class R, class F>
constexpr void ForEachField(F&& f) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (f(std::integral_constant<std::size_t, I>{}, kField<R, I>), ...);
  }
  (std::make_index_sequence<kFieldCount<R>>{});
}

// The same, stopping at the first call that returns false; whether all returned true.
template <class R, class F>
constexpr bool AllFields(F&& f) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (f(std::integral_constant<std::size_t, I>{}, kField<R, I>) && ...);
  }
  (std::make_index_sequence<kFieldCount<R>>{});
}

// R's members as the checks of a read see them: names and kinds.
template <class R>
inline constexpr auto kShape = [] {
  std::array<MemberShape, kFieldCount<R>> shape{};
  ForEachField<R>([&](auto i, const auto& field) {
    shape[i] = {field.name, KindOf<FieldType<R, decltype(i)::value>>()};
  });
  return shape;
}();

// The class name without its namespaces ("SkinData"), as messages name a record.
constexpr std::string_view ShortName(std::string_view className) {
  return className.substr(className.rfind('.') + 1);
}

}  // namespace Profile::detail
