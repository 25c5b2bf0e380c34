#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/serialization/nrbf_reader.h"
#include "game/progression/detail/profile_layout.h"
#include "game/progression/player_data_format.h"

namespace Profile {

namespace {

using engine::serialization::ClassInfo;
using engine::serialization::Error;
using engine::serialization::Graph;
using engine::serialization::Object;
using engine::serialization::ObjectKind;
using engine::serialization::Result;
using engine::serialization::TypeInfo;
using engine::serialization::Value;
using namespace detail;

std::string Quoted(std::string_view text) {
  std::string out(1, '"');
  out.append(text).push_back('"');
  return out;
}

std::string_view KindName(MemberKind kind) {
  switch (kind) {
    case MemberKind::Int32:
      return "Int32";
    case MemberKind::Int64:
      return "Int64";
    case MemberKind::Bool:
      return "Boolean";
    case MemberKind::String:
      return "String";
    case MemberKind::StringArray:
      return "StringArray";
    case MemberKind::Record:
      return "a class";
  }
  return "?";
}

bool IsClassType(const TypeInfo& type) {
  return type.binaryType == BinaryType::Class || type.binaryType == BinaryType::SystemClass;
}

bool Matches(const TypeInfo& type, MemberKind kind) {
  switch (kind) {
    case MemberKind::Int32:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Int32;
    case MemberKind::Int64:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Int64;
    case MemberKind::Bool:
      return type.binaryType == BinaryType::Primitive && type.primitive == PrimitiveType::Boolean;
    case MemberKind::String:
      return type.binaryType == BinaryType::String;
    case MemberKind::StringArray:
      return type.binaryType == BinaryType::StringArray;
    case MemberKind::Record:
      return IsClassType(type);
  }
  return false;
}

// Maps a read graph onto PlayerData, checking every record against the shape the game writes.
// The first fault is kept; later checks see it and stop.
class Mapper {
 public:
  explicit Mapper(const Graph& graph)
      : graph_(graph), checked_(graph.Classes().size()), named_(graph.Classes().size()) {}

  Result<PlayerData> Run() {
    PlayerData data;
    const Object& root = graph_.Root();
    if (root.kind != ObjectKind::Class || graph_.ClassOf(root).name != kPlayerDataClass) {
      return Error{"the root object is not a " + std::string(kPlayerDataClass), root.offset};
    }
    auto v = Members(root, kPlayerDataMembers, kPlayerDataClass);
    if (!error_) {
      path_.push_back(root.id);
      data.Version = Int32(v[0]);
      data.VisualLevelIndex = Int32(v[1]);
      data.ActualLevelIndex = Int32(v[2]);
      data.MaxActualLevelIndex = Int32(v[3]);
      data.VisualLocationIndex = Int32(v[4]);
      data.ActualLocationIndex = Int32(v[5]);
      data.LocationLevelIndex = Int32(v[6]);
      data.SoftCurrency = v[7].Int();
      data.PlaceInLeaderboard = Int32(v[8]);
      data.Killings = Int32(v[9]);
      data.VibroDisabled = v[10].Bool();
      data.SoundDisabled = v[11].Bool();
      data.RateUsData = RateUs(v[12]);
      data.TotalSessionsPlayed = Int32(v[13]);
      data.UnlockedHandsIds = Set(v[14], "UnlockedHandsIds");
      data.SelectedRightHandId = String(v[15], "SelectedRightHandId");
      data.SelectedLeftHandId = String(v[16], "SelectedLeftHandId");
      data.UnlockingFeatureData = Feature(v[17]);
      data.LevelTrackDatas = List<Data::Levels::LevelTrackData>(
          v[18], "LevelTrackDatas", kLevelTrackDataClass, kLevelTrackMembers,
          [](Mapper&, std::span<const Value> m) {
            return Data::Levels::LevelTrackData{Int32(m[0]), Int32(m[1])};
          });
      data.TutorialPassed = v[19].Bool();
      data.SkinDatas = List<Data::Skins::SkinData>(v[20], "SkinDatas", kSkinDataClass, kSkinMembers,
                                                   [](Mapper& self, std::span<const Value> m) {
                                                     return Data::Skins::SkinData{
                                                         self.String(m[0], "SkinData.Id"),
                                                         m[1].Bool(), Int32(m[2])};
                                                   });
      data.SkinSelectionDatas = List<Data::Skins::SkinSelectionData>(
          v[21], "SkinSelectionDatas", kSkinSelectionDataClass, kSkinSelectionMembers,
          [](Mapper& self, std::span<const Value> m) {
            return Data::Skins::SkinSelectionData{
                self.String(m[0], "SkinSelectionData.EntityId").value_or(""),
                self.String(m[1], "SkinSelectionData.SkinId").value_or("")};
          });
      data.SkinShopDatas = List<Data::Skins::SkinShopData>(
          v[22], "SkinShopDatas", kSkinShopDataClass, kSkinShopMembers,
          [](Mapper& self, std::span<const Value> m) {
            return Data::Skins::SkinShopData{self.String(m[0], "SkinShopData.EntityId"),
                                             Int32(m[1])};
          });
      data.NewHandsIds = Set(v[23], "NewHandsIds");
      data.LabTutorialPassed = v[24].Bool();
      data.FreeCombinationUsed = v[25].Bool();
    }
    if (error_) return *error_;
    return data;
  }

 private:
  static std::int32_t Int32(const Value& value) { return static_cast<std::int32_t>(value.Int()); }

  void Fail(std::size_t offset, std::string message) {
    if (!error_) error_ = Error{std::move(message), offset};
  }

  // The object a member refers to, which must be of `kind`; nullptr for a null member or a fault.
  const Object* Target(const Value& value, ObjectKind kind, std::string_view what) {
    if (error_ || value.IsNull()) return nullptr;
    const Object* object = graph_.Find(value.ReferenceId());
    // A string holds nothing, so only records can close a cycle.
    if (object->kind != ObjectKind::String &&
        std::find(path_.begin(), path_.end(), object->id) != path_.end()) {
      Fail(value.offset, std::string(what) + " refers back to object " +
                             std::to_string(object->id) + ", which contains it: a cycle");
      return nullptr;
    }
    if (object->kind != kind) {
      static constexpr std::string_view kinds[] = {"a class record", "a string", "an array"};
      Fail(value.offset, std::string(what) + " refers to " +
                             std::string(kinds[static_cast<int>(object->kind)]) + ", expected " +
                             std::string(kinds[static_cast<int>(kind)]));
      return nullptr;
    }
    return object;
  }

  // A class record of `className` that is not null.
  const Object* Record(const Value& value, std::string_view what, std::string_view className,
                       bool generic) {
    if (error_) return nullptr;
    if (value.IsNull()) {
      Fail(value.offset, std::string(what) + " is null");
      return nullptr;
    }
    const Object* object = Target(value, ObjectKind::Class, what);
    if (object == nullptr) return nullptr;
    auto& named = named_[object->classIndex];
    if (!generic && named == className.data()) return object;
    std::string_view name = graph_.ClassOf(*object).name;
    bool matches = generic ? name.starts_with(className) : name == className;
    if (matches && !generic) named = className.data();
    if (!matches) {
      Fail(object->offset,
           std::string(what) + " is a " + Quoted(name) + ", expected a " + Quoted(className));
      return nullptr;
    }
    return object;
  }

  // The member values of a record whose members must be exactly `shape`: same names, same order,
  // same recorded types. An empty span after a fault.
  std::span<const Value> Members(const Object& object, std::span<const MemberShape> shape,
                                 std::string_view record) {
    if (error_) return {};
    // Records of one class share their metadata; it is checked once.
    auto& checked = checked_[object.classIndex];
    if (checked.data() == shape.data() && checked.size() == shape.size()) {
      return graph_.Values(object);
    }
    const ClassInfo& info = graph_.ClassOf(object);
    if (info.members.size() != shape.size()) {
      Fail(object.offset, std::string(record) + " has " + std::to_string(info.members.size()) +
                              " members, expected " + std::to_string(shape.size()));
      return {};
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const auto& member = info.members[i];
      if (member.name != shape[i].name) {
        Fail(object.offset, std::string(record) + " member " + std::to_string(i + 1) + " is " +
                                Quoted(member.name) + ", expected " + Quoted(shape[i].name));
        return {};
      }
      if (!Matches(member.type, shape[i].kind)) {
        std::string recorded(engine::serialization::ToString(member.type.binaryType));
        if (member.type.binaryType == BinaryType::Primitive) {
          recorded = engine::serialization::ToString(member.type.primitive);
        }
        Fail(object.offset, std::string(record) + "." + std::string(member.name) +
                                " is recorded as " + recorded + ", expected " +
                                std::string(KindName(shape[i].kind)));
        return {};
      }
    }
    checked = shape;
    return graph_.Values(object);
  }

  // A root member's declared class must name what its record is: `className` itself, or
  // `generic` over it when a generic is given.
  bool DeclaredAs(const Object& owner, std::size_t member, std::string_view generic,
                  std::string_view className) {
    const auto& info = graph_.ClassOf(owner).members[member];
    std::string_view declared = info.type.className;
    bool matches =
        generic.empty() ? declared == className : IsGenericOf(declared, generic, className);
    if (!matches) {
      Fail(owner.offset, std::string(kPlayerDataClass) + "." + std::string(info.name) +
                             " is declared as " + Quoted(declared));
    }
    return matches;
  }

  std::optional<std::string> String(const Value& value, std::string_view what) {
    const Object* text = Target(value, ObjectKind::String, what);
    if (text == nullptr) return std::nullopt;
    return std::string(text->text);
  }

  template <std::size_t N>
  std::span<const Value> Nested(const Value& value, std::string_view what,
                                std::string_view className, const MemberShape (&shape)[N]) {
    const Object* record = Record(value, what, className, false);
    if (record == nullptr) return {};
    return Members(*record, shape, className);
  }

  Data::RateUs::RateUsData RateUs(const Value& value) {
    if (!DeclaredAs(graph_.Root(), 12, {}, kRateUsDataClass)) return {};
    auto m = Nested(value, "RateUsData", kRateUsDataClass, kRateUsMembers);
    if (m.empty()) return {};
    return {m[0].Bool(), m[1].Bool(), m[2].Bool(), Int32(m[3]), Int32(m[4]), m[5].Int()};
  }

  Data::Features::FeatureData Feature(const Value& value) {
    if (!DeclaredAs(graph_.Root(), 17, {}, kFeatureDataClass)) return {};
    auto m = Nested(value, "UnlockingFeatureData", kFeatureDataClass, kFeatureMembers);
    if (m.empty()) return {};
    return {Int32(m[0]), Int32(m[1])};
  }

  std::size_t MemberIndex(std::string_view name) const {
    for (std::size_t i = 0; i < std::size(kPlayerDataMembers); ++i) {
      if (kPlayerDataMembers[i].name == name) return i;
    }
    return 0;
  }

  // The set or list a root member refers to: nullptr when it is absent or at fault.
  const Object* Collection(const Value& value, std::string_view what, std::string_view generic,
                           std::string_view argument) {
    if (error_ || !DeclaredAs(graph_.Root(), MemberIndex(what), generic, argument)) return nullptr;
    if (value.IsNull()) return nullptr;
    const Object* collection = Record(value, what, generic, true);
    if (collection != nullptr &&
        !IsGenericOf(graph_.ClassOf(*collection).name, generic, argument)) {
      Fail(collection->offset,
           std::string(what) + " is a " + Quoted(graph_.ClassOf(*collection).name));
      return nullptr;
    }
    return collection;
  }

  std::optional<StringSet> Set(const Value& value, std::string_view what) {
    const Object* set = Collection(value, what, kSetPrefix, kStringType);
    if (set == nullptr) return std::nullopt;
    bool hasElements = graph_.ClassOf(*set).members.size() == 4;
    auto m = Members(*set, std::span(kSetMembers, hasElements ? 4 : 3), what);
    if (m.empty()) return std::nullopt;
    path_.push_back(set->id);
    const Object* comparer = Record(m[1], std::string(what) + ".Comparer", kComparerPrefix, true);
    if (comparer != nullptr &&
        (!IsGenericOf(graph_.ClassOf(*comparer).name, kComparerPrefix, kStringType) ||
         !graph_.ClassOf(*comparer).members.empty())) {
      Fail(comparer->offset, std::string(what) + ".Comparer is not the default string comparer");
    }
    if (m[2].Int() < 0) Fail(m[2].offset, std::string(what) + ".Capacity is negative");
    StringSet result;
    if (hasElements) {
      const Object* elements = Target(m[3], ObjectKind::Array, std::string(what) + ".Elements");
      if (elements == nullptr) {
        Fail(m[3].offset, std::string(what) + ".Elements is null");
      } else if (elements->elementType.binaryType != BinaryType::String) {
        Fail(elements->offset, std::string(what) + ".Elements is not an array of strings");
      } else {
        auto items = graph_.Values(*elements);
        std::vector<std::string_view> seen;
        seen.reserve(items.size());
        for (const Value& item : items) {
          if (item.IsNull()) {
            Fail(item.offset, std::string(what) + " holds a null id");
            break;
          }
          const Object* text = Target(item, ObjectKind::String, what);
          if (text == nullptr) break;
          seen.push_back(text->text);
        }
        CheckUnique(seen, what, elements->offset);
        if (!error_) result = StringSet::FromDistinct({seen.begin(), seen.end()});
      }
    }
    path_.pop_back();
    if (error_) return std::nullopt;
    return result;
  }

  void CheckUnique(std::vector<std::string_view> ids, std::string_view what, std::size_t offset) {
    if (error_) return;
    std::sort(ids.begin(), ids.end());
    auto repeat = std::adjacent_find(ids.begin(), ids.end());
    if (repeat != ids.end()) {
      Fail(offset, std::string(what) + " holds " + Quoted(*repeat) + " twice");
    }
  }

  template <class T, class MapElement, std::size_t N>
  std::optional<std::vector<T>> List(const Value& value, std::string_view what,
                                     std::string_view elementClass, const MemberShape (&shape)[N],
                                     MapElement mapElement) {
    const Object* list = Collection(value, what, kListPrefix, elementClass);
    if (list == nullptr) return std::nullopt;
    auto m = Members(*list, kListMembers, what);
    if (m.empty()) return std::nullopt;
    std::string arrayClass = std::string(elementClass) + "[]";
    if (graph_.ClassOf(*list).members[0].type.className != arrayClass) {
      Fail(list->offset, std::string(what) + "._items is declared as " +
                             Quoted(graph_.ClassOf(*list).members[0].type.className));
      return std::nullopt;
    }
    path_.push_back(list->id);
    std::vector<T> result;
    const Object* items = Target(m[0], ObjectKind::Array, std::string(what) + "._items");
    if (items == nullptr) {
      Fail(m[0].offset, std::string(what) + "._items is null");
    } else if (!IsClassType(items->elementType) || items->elementType.className != elementClass) {
      Fail(items->offset,
           std::string(what) + "._items is not an array of " + std::string(elementClass));
    } else if (m[1].Int() < 0 || m[1].Int() > items->valueCount) {
      Fail(m[1].offset, std::string(what) + "._size " + std::to_string(m[1].Int()) +
                            " is out of range for " + std::to_string(items->valueCount) + " items");
    } else {
      auto elements = graph_.Values(*items).first(static_cast<std::size_t>(m[1].Int()));
      result.reserve(elements.size());
      path_.push_back(items->id);
      const std::string item = std::string(what) + " item";
      for (const Value& element : elements) {
        auto members = Nested(element, item, elementClass, shape);
        if (members.empty()) break;
        result.push_back(mapElement(*this, members));
      }
      path_.pop_back();
    }
    path_.pop_back();
    if (error_) return std::nullopt;
    return result;
  }

  const Graph& graph_;
  std::optional<Error> error_;
  std::vector<std::int32_t> path_;                     // the records being mapped, outermost first
  std::vector<std::span<const MemberShape>> checked_;  // by class index: the shape it passed
  std::vector<const char*> named_;                     // by class index: the name it matched
};

}  // namespace

Result<PlayerData> DeserializePlayerData(std::span<const std::uint8_t> bytes) {
  engine::serialization::ReadLimits limits;
  limits.allowClass = IsKnownClass;
  auto graph = engine::serialization::ReadNrbf(bytes, limits);
  if (!graph) return graph.Failure();
  return Mapper(graph.Value()).Run();
}

}  // namespace Profile
