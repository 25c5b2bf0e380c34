#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serialization/nrbf_format.h"

// Names and member lists of the records in the profile file, shared by its writer and reader.
namespace Profile::detail {

using engine::serialization::BinaryType;
using engine::serialization::PrimitiveType;

inline constexpr std::string_view kPlayerDataClass = "Profile.PlayerData";
inline constexpr std::string_view kRateUsDataClass = "Data.RateUs.RateUsData";
inline constexpr std::string_view kFeatureDataClass = "Data.Features.FeatureData";
inline constexpr std::string_view kLevelTrackDataClass = "Data.Levels.LevelTrackData";
inline constexpr std::string_view kSkinDataClass = "Data.Skins.SkinData";
inline constexpr std::string_view kSkinSelectionDataClass = "Data.Skins.SkinSelectionData";
inline constexpr std::string_view kSkinShopDataClass = "Data.Skins.SkinShopData";

inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view kSetPrefix = "System.Collections.Generic.HashSet`1";
inline constexpr std::string_view kComparerPrefix =
    "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view kStringType = "System.String";

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kSetLibrary =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kStringSetClass =
    "System.Collections.Generic.HashSet`1[[System.String, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
inline constexpr std::string_view kStringComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[[System.String, mscorlib, "
    "Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// "<generic>[[<argument>, <library>]]", as the runtime names a generic type.
std::string GenericName(std::string_view generic, std::string_view argument,
                        std::string_view library);
// True when `name` is `generic` over `argument` from any library.
bool IsGenericOf(std::string_view name, std::string_view generic, std::string_view argument);

// The profile's record classes, the runtime's collections over them, and the string comparer.
bool IsKnownClass(std::string_view name);

// How a member is recorded: a primitive, a string, a string array, or a class by name.
enum class MemberKind : std::uint8_t { Int32, Int64, Bool, String, StringArray, Record };

struct MemberShape {
  std::string_view name;
  MemberKind kind;
};

// The runtime's own collections; the game's records are described in profile_schema.h.
inline constexpr MemberShape kListMembers[] = {
    {"_items", MemberKind::Record}, {"_size", MemberKind::Int32}, {"_version", MemberKind::Int32}};
// A set that never held anything is written without its elements.
inline constexpr MemberShape kSetMembers[] = {{"Version", MemberKind::Int32},
                                              {"Comparer", MemberKind::Record},
                                              {"Capacity", MemberKind::Int32},
                                              {"Elements", MemberKind::StringArray}};

// The capacity the runtime's set has after its elements were added one by one, and the length
// of a list's item array after the same.
std::int32_t SetCapacity(std::size_t count);
std::int32_t ListCapacity(std::size_t count);

}  // namespace Profile::detail
