#include "game/progression/detail/graph_mapping.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/detail/profile_checks.h"
#include "game/progression/detail/profile_layout.h"
#include "game/progression/detail/profile_schema.h"

namespace Profile {

namespace {

using engine::serialization::ClassInfo;
using engine::serialization::Error;
using engine::serialization::Graph;
using engine::serialization::MemberInfo;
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
  // Reached only by a value that has no case above.
  return "?";
}

// What a value is, for messages: a member and a part of it ("UnlockedHandsIds" ".Comparer"). The
// text is put together only when there is a message to give.
class Subject {
 public:
  Subject(std::string_view name, std::string_view suffix = {}) : name_(name), suffix_(suffix) {}
  Subject(const char* name) : name_(name) {}
  // A member of a record: "SkinData.Id".
  static Subject Member(std::string_view record, std::string_view member) {
    Subject subject(member);
    subject.owner_ = record;
    return subject;
  }
  std::string Text() const {
    std::string text(owner_);
    if (!owner_.empty()) text.push_back('.');
    return text.append(name_).append(suffix_);
  }

 private:
  std::string_view owner_;
  // Both parts are views, so the text behind them must outlive the `Subject`. Here they are
  // literals, constants or names held by a caller further up.
  std::string_view name_;
  std::string_view suffix_;
};

// Maps a read graph onto PlayerData, checking every record against the shape the game writes.
// The first fault is kept; later checks see it and stop.
class Mapper {
 public:
  Mapper(const Graph& graph, MappingTables& tables) : graph_(graph), tables_(tables) {
    // Entries are indexed by a graph's class index, so results kept from an earlier graph would
    // vouch for unrelated classes.
    tables_.classes.assign(graph.Classes().size(), {});
  }

  Result<PlayerData> Run() {
    PlayerData data;
    const Object& root = graph_.Root();
    if (root.kind != ObjectKind::Class || graph_.ClassOf(root).name != kPlayerDataClass) {
      return Error{"the root object is not a " + std::string(kPlayerDataClass), root.offset};
    }
    auto v = Members(root, kShape<PlayerData>, kPlayerDataClass);
    if (!error_) {
      Enter(root);
      ForEachField<PlayerData>(
          [&](auto i, const auto& field) { RootMember(v[i], i, field.name, data.*field.member); });
    }
    if (error_) return *error_;
    return data;
  }

 private:
  // The cast keeps the low 32 bits, so it suits only members whose shape records them as Int32.
  static std::int32_t Int32(const Value& value) { return static_cast<std::int32_t>(value.Int()); }

  void Fail(std::size_t offset, std::string message) {
    if (!error_) error_ = Error{std::move(message), offset};
  }

  // The records being mapped, outermost first: the root, a collection and its item array.
  void Enter(const Object& record) { path_[depth_++] = record.id; }
  void Leave() { --depth_; }
  // Searches only the first `depth_` entries; ids beyond them belong to records already left and
  // no longer count.
  bool OnPath(std::int32_t id) const {
    return std::find(path_.begin(), path_.begin() + depth_, id) != path_.begin() + depth_;
  }

  // The object a member refers to, which must be of `kind`; nullptr for a null member or a fault.
  const Object* Target(const Value& value, ObjectKind kind, Subject what) {
    // A null member is no fault here. A caller that requires a value has to report the null
    // itself, as `Record` does.
    if (error_ || value.IsNull()) return nullptr;
    const Object* object = graph_.Find(value.ReferenceId());
    // A string holds nothing, so only records can close a cycle.
    if (object->kind == kind && (kind == ObjectKind::String || !OnPath(object->id))) return object;
    // The cycle is tested before the kind so that it gets the clearer message: a list with id 5
    // whose `_items` refers to 5 is reported as a cycle, not as a class record where an array was
    // expected.
    if (object->kind != ObjectKind::String && OnPath(object->id)) {
      Fail(value.offset, what.Text() + " refers back to object " + std::to_string(object->id) +
                             ", which contains it: a cycle");
      return nullptr;
    }
    if (object->kind != kind) {
      // Indexed by the numeric value of `ObjectKind`, so the texts must stay in the order of its
      // enumerators.
      static constexpr std::string_view kinds[] = {"a class record", "a string", "an array"};
      Fail(value.offset, what.Text() + " refers to " +
                             std::string(kinds[static_cast<int>(object->kind)]) + ", expected " +
                             std::string(kinds[static_cast<int>(kind)]));
      return nullptr;
    }
    return object;
  }

  // A class record of `className` that is not null.
  const Object* Record(const Value& value, Subject what, std::string_view className, bool generic) {
    if (error_) return nullptr;
    if (value.IsNull()) {
      Fail(value.offset, what.Text() + " is null");
      return nullptr;
    }
    const Object* object = Target(value, ObjectKind::Class, what);
    if (object == nullptr) return nullptr;
    // One entry per class, shared by its records: a list of 500 items of one class has the class
    // name compared in full for the first item only.
    auto& named = tables_.classes[object->classIndex].name;
    if (!generic && named == className.data()) return object;
    std::string_view name = graph_.ClassOf(*object).name;
    // For a generic, `className` is just a prefix and says nothing about the type argument.
    // Callers check that with `IsGenericOf`, and the match is not remembered.
    bool matches = generic ? name.starts_with(className) : name == className;
    if (matches && !generic) named = className.data();
    if (!matches) {
      Fail(object->offset,
           what.Text() + " is a " + Quoted(name) + ", expected a " + Quoted(className));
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
    auto& checked = tables_.classes[object.classIndex].shape;
    // Compares the table's address and length, not its contents. The length matters because sets
    // use the first 3 or all 4 entries of the same table.
    if (checked.data() == shape.data() && checked.size() == shape.size()) {
      return graph_.Values(object);
    }
    auto members = graph_.Members(graph_.ClassOf(object));
    if (members.size() != shape.size()) {
      Fail(object.offset, std::string(record) + " has " + std::to_string(members.size()) +
                              " members, expected " + std::to_string(shape.size()));
      return {};
    }
    // The counts are equal by now, so one index is valid for both lists. Position is compared too:
    // two swapped members fail at the first of them.
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const MemberInfo& member = members[i];
      if (member.name != shape[i].name) {
        Fail(object.offset, std::string(record) + " member " + std::to_string(i + 1) + " is " +
                                Quoted(member.name) + ", expected " + Quoted(shape[i].name));
        return {};
      }
      if (!Matches(member.type, shape[i].kind)) {
        std::string recorded(engine::serialization::ToString(member.type.binaryType));
        // For a primitive the binary type would say only that it is one, so the message names the
        // primitive itself.
        if (member.type.binaryType == BinaryType::Primitive) {
          recorded = engine::serialization::ToString(member.type.primitive);
        }
        Fail(object.offset, std::string(record) + "." + std::string(member.name) +
                                " is recorded as " + recorded + ", expected " +
                                std::string(KindName(shape[i].kind)));
        return {};
      }
    }
    // Stored only after every member has passed; storing it sooner would let later records of a
    // faulty class skip the check.
    checked = shape;
    return graph_.Values(object);
  }

  // A root member's declared class must name what its record is: `className` itself, or
  // `generic` over it when a generic is given.
  bool DeclaredAs(const Object& owner, std::size_t member, std::string_view generic,
                  std::string_view className) {
    // `member` indexes the root's own member list, which is valid because `Run` has already
    // matched that list against `kPlayerDataMembers`.
    const MemberInfo& info = graph_.Members(graph_.ClassOf(owner))[member];
    std::string_view declared = info.type.className;
    bool matches =
        generic.empty() ? declared == className : IsGenericOf(declared, generic, className);
    if (!matches) {
      Fail(owner.offset, std::string(kPlayerDataClass) + "." + std::string(info.name) +
                             " is declared as " + Quoted(declared));
    }
    return matches;
  }

  // A string member; an absent one is empty where the record has no "absent".
  void String(const Value& value, Subject what, std::optional<std::string>& to) {
    // A null member leaves the optional as it was, so absent stays distinct from an empty string.
    if (const Object* text = Target(value, ObjectKind::String, what)) to.emplace(text->text);
  }
  void String(const Value& value, Subject what, std::string& to) {
    if (const Object* text = Target(value, ObjectKind::String, what)) to.assign(text->text);
  }

  std::span<const Value> Nested(const Value& value, Subject what, std::string_view className,
                                std::span<const MemberShape> shape) {
    const Object* record = Record(value, what, className, false);
    if (record == nullptr) return {};
    return Members(*record, shape, className);
  }

  // A root member, by what holds it.
  template <class T>
  void RootMember(const Value& value, std::size_t member, std::string_view name, T& to) {
    if constexpr (kIsRecord<T>) {
      if (!DeclaredAs(graph_.Root(), member, {}, Schema<T>::kClass)) return;
      auto m = Nested(value, name, Schema<T>::kClass, kShape<T>);
      if (!m.empty()) Plain(m, to);
    } else if constexpr (kIsSet<T>) {
      to = Set(value, member, name);
    } else if constexpr (kIsList<T>) {
      to = List<typename ListOf<T>::Element>(value, member, name);
    } else {
      PlainMember(value, name, to);
    }
  }

  void PlainMember(const Value& value, Subject, std::int32_t& to) { to = Int32(value); }
  void PlainMember(const Value& value, Subject, std::int64_t& to) { to = value.Int(); }
  void PlainMember(const Value& value, Subject, bool& to) { to = value.Bool(); }
  void PlainMember(const Value& value, Subject what, std::optional<std::string>& to) {
    String(value, what, to);
  }
  void PlainMember(const Value& value, Subject what, std::string& to) { String(value, what, to); }

  // A record's members, checked to be of its shape, into the record.
  template <class R>
  void Plain(std::span<const Value> members, R& to) {
    constexpr std::string_view record = ShortName(Schema<R>::kClass);
    ForEachField<R>([&](auto i, const auto& field) {
      PlainMember(members[i], Subject::Member(record, field.name), to.*field.member);
    });
  }

  // The set or list a root member refers to: nullptr when it is absent or at fault.
  const Object* Collection(const Value& value, std::size_t member, std::string_view what,
                           std::string_view generic, std::string_view argument) {
    if (error_ || !DeclaredAs(graph_.Root(), member, generic, argument)) return nullptr;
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

  std::optional<StringSet> Set(const Value& value, std::size_t member, std::string_view what) {
    const Object* set = Collection(value, member, what, kSetPrefix, kStringType);
    if (set == nullptr) return std::nullopt;
    bool hasElements = graph_.ClassOf(*set).memberCount == 4;
    auto m = Members(*set, std::span(kSetMembers, hasElements ? 4 : 3), what);
    if (m.empty()) return std::nullopt;
    Enter(*set);
    const Object* comparer = Record(m[1], {what, ".Comparer"}, kComparerPrefix, true);
    if (comparer != nullptr &&
        (!IsGenericOf(graph_.ClassOf(*comparer).name, kComparerPrefix, kStringType) ||
         graph_.ClassOf(*comparer).memberCount != 0)) {
      Fail(comparer->offset, std::string(what) + ".Comparer is not the default string comparer");
    }
    if (m[2].Int() < 0) Fail(m[2].offset, std::string(what) + ".Capacity is negative");
    std::vector<std::string> ids;
    if (hasElements) {
      const Object* elements = Target(m[3], ObjectKind::Array, {what, ".Elements"});
      if (elements == nullptr) {
        Fail(m[3].offset, std::string(what) + ".Elements is null");
      } else if (elements->elementType.binaryType != BinaryType::String) {
        Fail(elements->offset, std::string(what) + ".Elements is not an array of strings");
      } else {
        auto items = graph_.Values(*elements);
        ids.reserve(items.size());
        for (const Value& item : items) {
          if (item.IsNull()) {
            Fail(item.offset, std::string(what) + " holds a null id");
            break;
          }
          const Object* text = Target(item, ObjectKind::String, what);
          if (text == nullptr) break;
          ids.emplace_back(text->text);
        }
        CheckUnique(ids, what, elements->offset);
      }
    }
    Leave();
    if (error_) return std::nullopt;
    return StringSet::FromDistinct(std::move(ids));
  }

  void CheckUnique(std::span<const std::string> ids, std::string_view what, std::size_t offset) {
    if (error_) return;
    if (auto repeat = RepeatedId(ids, tables_.idKeys)) {
      Fail(offset, std::string(what) + " holds " + Quoted(*repeat) + " twice");
    }
  }

  template <class T>
  std::optional<std::vector<T>> List(const Value& value, std::size_t member,
                                     std::string_view what) {
    constexpr std::string_view elementClass = Schema<T>::kClass;
    const Object* list = Collection(value, member, what, kListPrefix, elementClass);
    if (list == nullptr) return std::nullopt;
    auto m = Members(*list, kListMembers, what);
    if (m.empty()) return std::nullopt;
    std::string_view declared = graph_.Members(graph_.ClassOf(*list))[0].type.className;
    if (!declared.starts_with(elementClass) || declared.substr(elementClass.size()) != "[]") {
      Fail(list->offset, std::string(what) + "._items is declared as " + Quoted(declared));
      return std::nullopt;
    }
    Enter(*list);
    std::vector<T> result;
    const Object* items = Target(m[0], ObjectKind::Array, {what, "._items"});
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
      Enter(*items);
      for (const Value& element : elements) {
        auto members = Nested(element, {what, " item"}, elementClass, kShape<T>);
        if (members.empty()) break;
        Plain(members, result.emplace_back());
      }
      Leave();
    }
    Leave();
    if (error_) return std::nullopt;
    return result;
  }

  const Graph& graph_;
  MappingTables& tables_;
  // Once set it is never cleared, which is why a mapper serves a single run.
  std::optional<Error> error_;
  // Three slots cover the deepest nesting: root, list, item array. Item records are not entered,
  // as they hold only plain values and strings; a fourth `Enter` would write past the array.
  std::array<std::int32_t, 3> path_{};
  std::size_t depth_ = 0;
};

}  // namespace

namespace detail {

Result<PlayerData> MapGraph(const Graph& graph, MappingTables& tables) {
  return Mapper(graph, tables).Run();
}

}  // namespace detail

}  // namespace Profile
