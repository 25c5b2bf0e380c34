#include "apps/tools/profile_json.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace spellpath_tool {

namespace {

using Json = nlohmann::ordered_json;

// Each record's members, in file order, for a visitor called as visit(name, member).
template <class T>
struct Members;

template <>
struct Members<Profile::PlayerData> {
  // R is deduced, so one list serves both Encode with a const record and DecodeRecord with a
  // writable one. The strings are the JSON keys: after a rename, JSON with the old key is refused
  // as an unknown member, and a member missing from this list is neither written nor accepted.
  template <class R, class V>
  static void Visit(R& d, V&& v) {
    v("Version", d.Version);
    v("VisualLevelIndex", d.VisualLevelIndex);
    v("ActualLevelIndex", d.ActualLevelIndex);
    v("MaxActualLevelIndex", d.MaxActualLevelIndex);
    v("VisualLocationIndex", d.VisualLocationIndex);
    v("ActualLocationIndex", d.ActualLocationIndex);
    v("LocationLevelIndex", d.LocationLevelIndex);
    v("SoftCurrency", d.SoftCurrency);
    v("PlaceInLeaderboard", d.PlaceInLeaderboard);
    v("Killings", d.Killings);
    v("VibroDisabled", d.VibroDisabled);
    v("SoundDisabled", d.SoundDisabled);
    v("RateUsData", d.RateUsData);
    v("TotalSessionsPlayed", d.TotalSessionsPlayed);
    v("UnlockedHandsIds", d.UnlockedHandsIds);
    v("SelectedRightHandId", d.SelectedRightHandId);
    v("SelectedLeftHandId", d.SelectedLeftHandId);
    v("UnlockingFeatureData", d.UnlockingFeatureData);
    v("LevelTrackDatas", d.LevelTrackDatas);
    v("TutorialPassed", d.TutorialPassed);
    v("SkinDatas", d.SkinDatas);
    v("SkinSelectionDatas", d.SkinSelectionDatas);
    v("SkinShopDatas", d.SkinShopDatas);
    v("NewHandsIds", d.NewHandsIds);
    v("LabTutorialPassed", d.LabTutorialPassed);
    v("FreeCombinationUsed", d.FreeCombinationUsed);
  }
};

template <>
struct Members<Data::RateUs::RateUsData> {
  template <class R, class V>
  static void Visit(R& d, V&& v) {
    v("RateUsDeniedCompletely", d.RateUsDeniedCompletely);
    v("RateUsFirstCancel", d.RateUsFirstCancel);
    v("RateUsSecondCancel", d.RateUsSecondCancel);
    v("RateUsLevels", d.RateUsLevels);
    v("RateUsSessionsPlayed", d.RateUsSessionsPlayed);
    v("LastCancelTime", d.LastCancelTime);
  }
};

template <>
struct Members<Data::Features::FeatureData> {
  template <class R, class V>
  static void Visit(R& d, V&& v) {
    v("Index", d.Index);
    v("Progress", d.Progress);
  }
};

template <>
struct Members<Data::Levels::LevelTrackData> {
  template <class R, class V>
  static void Visit(R& d, V&& v) {
    v("Index", d.Index);
    v("PassesCount", d.PassesCount);
  }
};

template <>
struct Members<Data::Skins::SkinData> {
  template <class R, class V>
  static void Visit(R& d, V&& v) {
    v("Id", d.Id);
    v("Unlocked", d.Unlocked);
    v("AdsWatched", d.AdsWatched);
  }
};

template <>
struct Members<Data::Skins::SkinSelectionData> {
  template <class R, class V>
  static void Visit(R& d, V&& v) {
    v("EntityId", d.EntityId);
    v("SkinId", d.SkinId);
  }
};

template <>
struct Members<Data::Skins::SkinShopData> {
  template <class R, class V>
  static void Visit(R& d, V&& v) {
    v("EntityId", d.EntityId);
    v("RandomUnlockPrice", d.RandomUnlockPrice);
  }
};

// True just for types with a Members specialization: the primary template has no definition, so
// Visit can't be named for other types. This keeps the record overloads away from plain values and
// strings. A new nested record needs only its own specialization to work in both directions.
template <class T>
concept Record = requires(T& record) {
  Members<T>::Visit(record, [](const char*, auto&) {});
};

// --- to JSON ---

Json Encode(std::int32_t value) {
  return value;
}
Json Encode(std::int64_t value) {
  return value;
}
// Without its own overload a bool would be promoted to an integer and written as 1 or 0, which the
// bool Decode refuses.
Json Encode(bool value) {
  return value;
}
Json Encode(const std::string& value) {
  return value;
}
// An absent string becomes null and an empty one stays "", so the two remain distinct after a
// round trip.
Json Encode(const std::optional<std::string>& value) {
  return value ? Json(*value) : Json();
}
Json Encode(const std::optional<Profile::StringSet>& value) {
  if (!value) return nullptr;
  return value->Items();
}
// Declared ahead because the record overload below calls it for list members. The records live in
// other namespaces, so argument-dependent lookup would not find a later declaration here.
template <Record T>
Json Encode(const std::optional<std::vector<T>>& list);

template <Record T>
Json Encode(const T& record) {
  // The ordered JSON type keeps insertion order, so the keys come out in the order of Visit.
  Json out = Json::object();
  Members<T>::Visit(record,
                    [&](const char* name, const auto& member) { out[name] = Encode(member); });
  return out;
}
template <Record T>
Json Encode(const std::optional<std::vector<T>>& list) {
  if (!list) return nullptr;
  // Starts as an explicit array so that an empty list is written as []. A default Json is null,
  // which would read back as an absent list.
  Json out = Json::array();
  for (const T& item : *list)
    out.push_back(Encode(item));
  return out;
}

// --- from JSON: each Decode says what was wrong, or nothing ---

using Problem = std::optional<std::string>;

// Writes `out` only once the value is known to fit. A number with a fraction part, such as 3.0, is
// a float to the parser and is refused, and 2147483648 is out of range for an int32 member.
template <class Int>
Problem DecodeInteger(const Json& json, Int& out) {
  if (!json.is_number_integer()) return "expected an integer";
  // The parser stores non-negative integers as unsigned. Read as int64, 9223372036854775808 would
  // wrap to a negative number and pass the range check of an int64 member, so this case is
  // compared as unsigned first.
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
      return std::to_string(value) + " is out of range for " +
             (sizeof(Int) == 4 ? "int32" : "int64");
    }
    out = static_cast<Int>(value);
    return std::nullopt;
  }
  auto value = json.get<std::int64_t>();
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    return std::to_string(value) + " is out of range for " + (sizeof(Int) == 4 ? "int32" : "int64");
  }
  out = static_cast<Int>(value);
  return std::nullopt;
}

Problem Decode(const Json& json, std::int32_t& out, const std::string&) {
  return DecodeInteger(json, out);
}
Problem Decode(const Json& json, std::int64_t& out, const std::string&) {
  return DecodeInteger(json, out);
}
Problem Decode(const Json& json, bool& out, const std::string&) {
  if (!json.is_boolean()) return "expected true or false";
  out = json.get<bool>();
  return std::nullopt;
}
Problem Decode(const Json& json, std::string& out, const std::string&) {
  if (!json.is_string()) return "expected a string";
  out = json.get<std::string>();
  return std::nullopt;
}
Problem Decode(const Json& json, std::optional<std::string>& out, const std::string&) {
  // Null differs from a missing key: null clears the member, while a missing key doesn't get here
  // and leaves the initial value.
  if (json.is_null()) {
    out.reset();
  } else if (json.is_string()) {
    out = json.get<std::string>();
  } else {
    return "expected a string or null";
  }
  return std::nullopt;
}
Problem Decode(const Json& json, std::optional<Profile::StringSet>& out, const std::string&) {
  if (json.is_null()) {
    out.reset();
    return std::nullopt;
  }
  if (!json.is_array()) return "expected an array of strings or null";
  // Starts from an empty set so that initial entries don't mix with those read. An empty array
  // therefore gives a set that is present but empty.
  out.emplace();
  for (const Json& item : json) {
    if (!item.is_string()) return "expected an array of strings or null";
    // Add returns false for a string already held, so ["a", "b", "a"] fails on its third item
    // instead of quietly shrinking to two.
    if (!out->Add(item.get<std::string>()))
      return "holds \"" + item.get<std::string>() + "\" twice";
  }
  return std::nullopt;
}

// Problems inside a record name their member, so they come back with their full path.
struct Failure {
  std::string path;
  std::string what;
};

// Declared ahead because DecodeMember and DecodeRecord call each other, one round for each level
// of nesting.
template <Record T>
std::optional<Failure> DecodeRecord(const Json& json, T& out, const std::string& path);

// The record type of an optional list of records; void for anything else.
template <class T>
struct ListItem {
  using type = void;
};
template <class T>
struct ListItem<std::optional<std::vector<T>>> {
  using type = T;
};

// Chooses the route at compile time: a record, an optional list of records, or a single value for
// Decode. An optional string or string set has no record item type, so it takes the last route.
template <class T>
std::optional<Failure> DecodeMember(const Json& json, T& out, const std::string& path) {
  if constexpr (Record<T>) {
    return DecodeRecord(json, out, path);
  } else if constexpr (Record<typename ListItem<T>::type>) {
    using Item = typename ListItem<T>::type;
    if (json.is_null()) {
      out.reset();
      return std::nullopt;
    }
    if (!json.is_array()) return Failure{path, "expected an array or null"};
    out.emplace();
    for (std::size_t i = 0; i < json.size(); ++i) {
      // Each item starts from its type's own initial values, so a key missing from one item isn't
      // filled from the item before it.
      Item item{};
      if (auto failure = DecodeRecord(json[i], item, path + "[" + std::to_string(i) + "]")) {
        return failure;
      }
      out->push_back(std::move(item));
    }
    return std::nullopt;
  } else {
    if (Problem problem = Decode(json, out, path)) return Failure{path, *problem};
    return std::nullopt;
  }
}

template <Record T>
std::optional<Failure> DecodeRecord(const Json& json, T& out, const std::string& path) {
  std::string prefix = path.empty() ? "" : path + ".";
  if (!json.is_object()) return Failure{path.empty() ? "the profile" : path, "expected an object"};
  std::vector<std::string> known;
  Members<T>::Visit(out, [&](const char* name, auto&) { known.emplace_back(name); });
  for (const auto& [key, value] : json.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      return Failure{prefix + key, "unknown member"};
    }
  }
  std::optional<Failure> failure;
  std::string missing;
  Members<T>::Visit(out, [&](const char* name, auto& member) {
    if (!json.contains(name)) {
      missing += (missing.empty() ? "" : ", ") + std::string(name);
    } else if (!failure) {
      failure = DecodeMember(json.at(name), member, prefix + name);
    }
  });
  if (failure) return failure;
  // Every member, as a dump writes them: a key left out is more likely a mistake than a wish
  // for the new-record value.
  if (!missing.empty()) {
    return Failure{path.empty() ? "the profile" : path, "missing members: " + missing};
  }
  return std::nullopt;
}

}  // namespace

Json ProfileToJson(const Profile::PlayerData& data) {
  return Encode(data);
}

ProfileFromJsonResult ProfileFromJson(const Json& json) {
  // Starts as a new record, so {} decodes to exactly that. On failure this local is dropped
  // together with whatever was already decoded into it.
  Profile::PlayerData data;
  if (auto failure = DecodeRecord(json, data, "")) {
    return {std::nullopt, failure->path + ": " + failure->what};
  }
  return {std::move(data), {}};
}

}  // namespace spellpath_tool
