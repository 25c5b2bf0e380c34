#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "engine/serialization/nrbf_writer.h"
#include "game/progression/detail/profile_layout.h"
#include "game/progression/detail/profile_schema.h"
#include "game/progression/player_data_format.h"

namespace Profile {

namespace {

using engine::serialization::ClassLayout;
using engine::serialization::MemberLayout;
using engine::serialization::NrbfWriter;
using namespace detail;

// Must equal the ids Root's counter hands out: the root takes 1, the game library 2 and the set's
// library 3. Layouts name a library by these constants, so an object given an id ahead of the
// libraries would break the link.
constexpr std::int32_t kGameLibrary = 2;
constexpr std::int32_t kSetLibraryId = 3;

constexpr MemberLayout Int32Member(std::string_view name) {
  return {name, BinaryType::Primitive, PrimitiveType::Int32};
}
constexpr MemberLayout Int64Member(std::string_view name) {
  return {name, BinaryType::Primitive, PrimitiveType::Int64};
}
constexpr MemberLayout BoolMember(std::string_view name) {
  return {name, BinaryType::Primitive, PrimitiveType::Boolean};
}
constexpr MemberLayout StringMember(std::string_view name) {
  return {name, BinaryType::String};
}
// Holds the class name together with its library's id. Runtime classes use SystemClass instead,
// which has a name and no library.
constexpr MemberLayout RecordMember(std::string_view name, std::string_view className,
                                    std::int32_t library) {
  return {name, BinaryType::Class, PrimitiveType::None, className, library};
}

// A number, bool or string member.
template <class T>
constexpr MemberLayout PlainMember(std::string_view name) {
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return Int32Member(name);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return Int64Member(name);
  } else if constexpr (std::is_same_v<T, bool>) {
    return BoolMember(name);
  } else {
    static_assert(KindOf<T>() == MemberKind::String, "not a plain member");
    return StringMember(name);
  }
}

// The layout of a record whose members are all numbers, bools and strings.
template <class R>
inline constexpr auto kPlainLayout = [] {
  std::array<MemberLayout, kFieldCount<R>> layout{};
  ForEachField<R>([&](auto i, const auto& field) {
    layout[i] = PlainMember<FieldType<R, decltype(i)::value>>(field.name);
  });
  return layout;
}();

constexpr MemberLayout kSetLayout[] = {
    Int32Member("Version"),
    {"Comparer", BinaryType::SystemClass, PrimitiveType::None, kStringComparerClass},
    Int32Member("Capacity"),
    {"Elements", BinaryType::StringArray}};

// One save. Ids and record order follow the runtime's serializer: ids count up in the order
// objects are met, value records inline take the negated next id, referenced objects wait in a
// queue and follow the root in the order they were first referred to.
class Writer {
 public:
  Writer(const PlayerData& data, std::string_view library, const RootNames& names,
         std::vector<std::uint8_t>& out)
      : data_(data), library_(library), names_(names), out_(out), w_(out) {}

  void Root() {
    out_.clear();
    w_.Header();
    std::int32_t rootId = next_++;
    w_.Library(next_++, library_);
    w_.Library(next_++, kSetLibrary);
    w_.ClassWithMembersAndTypes(rootId, ClassLayout{kPlayerDataClass, names_.layout}, kGameLibrary);
    ForEachField<PlayerData>(
        [this](auto i, const auto& field) { RootMember<decltype(i)::value>(data_.*field.member); });
  }

  void Rest() {
    for (std::size_t i = 0; i < queued_; ++i) {
      const Pending& pending = queue_[i];
      pending.write(*this, pending);
    }
    w_.MessageEnd();
  }

 private:
  // An object referred to, written after the root: how, what, its id and the root member it
  // belongs to.
  struct Pending {
    void (*write)(Writer&, const Pending&) = nullptr;
    const void* what = nullptr;
    std::int32_t id = 0;
    std::size_t field = 0;
  };

  void Enqueue(const Pending& pending) { queue_[queued_++] = pending; }

  template <std::size_t I, class T>
  void RootMember(const T& value) {
    if constexpr (kIsRecord<T>) {
      Inline(value);
    } else if constexpr (kIsSet<T>) {
      Refer(value.has_value(), {&WriteSet, &value, 0, I});
    } else if constexpr (kIsList<T>) {
      Refer(value.has_value(), {&WriteList<typename ListOf<T>::Element>, &value, 0, I});
    } else {
      Plain(value, false);
    }
  }

  void Plain(std::int32_t value, bool) { w_.Int32(value); }
  void Plain(std::int64_t value, bool) { w_.Int64(value); }
  void Plain(bool value, bool) { w_.Bool(value); }
  // Away from the root record, a reference to an object already written still uses up an id.
  void Plain(const std::string& text, bool nested) { String(text, nested); }
  void Plain(const std::optional<std::string>& text, bool nested) {
    if (text) {
      String(*text, nested);
    } else {
      w_.Null();
    }
  }

  // A record's members, each a number, bool or string.
  template <class R>
  void Members(const R& record, bool nested) {
    ForEachField<R>([&](auto, const auto& field) { Plain(record.*field.member, nested); });
  }

  // A value record of the root, inline where it stands.
  template <class R>
  void Inline(const R& record) {
    w_.ClassWithMembersAndTypes(-next_++, ClassLayout{Schema<R>::kClass, kPlainLayout<R>},
                                kGameLibrary);
    Members(record, false);
  }

  void Refer(bool present, Pending pending) {
    if (!present) {
      w_.Null();
      return;
    }
    pending.id = next_++;
    Enqueue(pending);
    w_.Reference(pending.id);
  }

  // The runtime keeps one empty string, so every empty string after the first refers to it.
  void String(const std::string& text, bool nested) {
    if (!text.empty()) {
      // Equal texts are not matched up: two members with the same non-empty text become two
      // records with two ids.
      w_.String(next_++, text);
    } else if (emptyStringId_ != 0) {
      // If the first empty string took 12 and the counter is at 20, a nested one writes a
      // reference to 12 and moves the counter to 21; in the root it would stay at 20.
      w_.Reference(emptyStringId_);
      if (nested) ++next_;
    } else {
      emptyStringId_ = next_++;
      w_.String(emptyStringId_, "");
    }
  }

  static void WriteSet(Writer& self, const Pending& pending) {
    const auto& set = *static_cast<const std::optional<StringSet>*>(pending.what);
    self.Set(*set, pending.id, pending.field);
  }

  static void WriteComparer(Writer& self, const Pending& pending) {
    self.w_.SystemClassWithMembersAndTypes(pending.id, ClassLayout{kStringComparerClass, {}});
  }

  static void WriteElements(Writer& self, const Pending& pending) {
    const auto& set = *static_cast<const StringSet*>(pending.what);
    self.w_.ArraySingleString(pending.id, static_cast<std::int32_t>(set.Count()));
    for (const std::string& item : set) {
      self.String(item, true);
    }
  }

  template <class E>
  static void WriteList(Writer& self, const Pending& pending) {
    const auto& list = **static_cast<const std::optional<std::vector<E>>*>(pending.what);
    self.List(pending, list.size(), {&WriteItems<E>, &list, 0, pending.field});
  }

  template <class E>
  static void WriteItems(Writer& self, const Pending& pending) {
    self.Items(*static_cast<const std::vector<E>*>(pending.what), pending.id);
  }

  void Set(const StringSet& set, std::int32_t id, std::size_t field) {
    bool filled = !set.Empty();
    // A set that never held anything has no Elements member, so its record has its own metadata.
    std::int32_t& metadata = filled ? filledSetMetadata_ : emptySetMetadata_;
    if (metadata != 0) {
      w_.ClassWithId(id, metadata);
    } else {
      metadata = id;
      std::span<const MemberLayout> members(kSetLayout, filled ? 4 : 3);
      w_.ClassWithMembersAndTypes(id, ClassLayout{kStringSetClass, members}, kSetLibraryId);
    }
    w_.Int32(static_cast<std::int32_t>(set.Count()));
    if (comparerId_ == 0) {
      comparerId_ = next_++;
      Enqueue({&WriteComparer, nullptr, comparerId_, field});
    } else if (filledSetWritten_) {
      ++next_;  // the runtime spends an id here after a set with elements
    }
    w_.Reference(comparerId_);
    w_.Int32(SetCapacity(set.Count()));
    if (filled) {
      std::int32_t elementsId = next_++;
      Enqueue({&WriteElements, &set, elementsId, field});
      w_.Reference(elementsId);
      filledSetWritten_ = true;
    }
  }

  void List(const Pending& list, std::size_t size, Pending items) {
    const MemberLayout members[] = {
        RecordMember("_items", names_.itemArrays[list.field], kGameLibrary), Int32Member("_size"),
        Int32Member("_version")};
    w_.SystemClassWithMembersAndTypes(list.id,
                                      ClassLayout{names_.layout[list.field].className, members});
    items.id = next_++;
    Enqueue(items);
    w_.Reference(items.id);
    w_.Int32(static_cast<std::int32_t>(size));
    w_.Int32(static_cast<std::int32_t>(size));
  }

  // A default record, as the slots of a list's item array past its size hold: no strings.
  template <class E>
  void DefaultMembers() {
    ForEachField<E>([&](auto i, const auto&) {
      using T = FieldType<E, decltype(i)::value>;
      if constexpr (KindOf<T>() == MemberKind::String) {
        w_.Null();
      } else {
        Plain(T{}, true);
      }
    });
  }

  // A list's item array as long as its capacity; the slots past its size hold default records.
  template <class E>
  void Items(const std::vector<E>& items, std::int32_t id) {
    std::int32_t capacity = ListCapacity(items.size());
    w_.ClassArray(id, capacity, Schema<E>::kClass, kGameLibrary);
    std::int32_t metadata = 0;
    for (std::int32_t i = 0; i < capacity; ++i) {
      std::int32_t elementId = -next_++;
      if (metadata == 0) {
        metadata = elementId;
        w_.ClassWithMembersAndTypes(elementId, ClassLayout{Schema<E>::kClass, kPlainLayout<E>},
                                    kGameLibrary);
      } else {
        w_.ClassWithId(elementId, metadata);
      }
      if (static_cast<std::size_t>(i) < items.size()) {
        Members(items[static_cast<std::size_t>(i)], true);
      } else {
        DefaultMembers<E>();
      }
    }
  }

  const PlayerData& data_;
  std::string_view library_;
  const RootNames& names_;
  std::vector<std::uint8_t>& out_;
  NrbfWriter w_;
  std::array<Pending, 16> queue_{};
  std::size_t queued_ = 0;
  // The next free id. Negated and skipped ids come from it too, so all objects share one sequence;
  // starting at 1 lets 0 mean "none yet" in the fields below.
  std::int32_t next_ = 1;
  std::int32_t emptyStringId_ = 0;
  std::int32_t comparerId_ = 0;
  // The first set record of each shape, whose metadata a later set of that shape reuses.
  std::int32_t emptySetMetadata_ = 0;
  std::int32_t filledSetMetadata_ = 0;
  bool filledSetWritten_ = false;
};

}  // namespace

PlayerDataSerializer::PlayerDataSerializer(std::string_view libraryName)
    : libraryName_(libraryName) {
  ForEachField<PlayerData>([&](auto i, const auto& field) {
    using T = FieldType<PlayerData, decltype(i)::value>;
    MemberLayout& member = names_.layout[i];
    if constexpr (kIsRecord<T>) {
      member = RecordMember(field.name, Schema<T>::kClass, kGameLibrary);
    } else if constexpr (kIsSet<T>) {
      member = RecordMember(field.name, kStringSetClass, kSetLibraryId);
    } else if constexpr (kIsList<T>) {
      using E = typename ListOf<T>::Element;
      names_.lists[i] = GenericName(kListPrefix, Schema<E>::kClass, libraryName_);
      names_.itemArrays[i] = std::string(Schema<E>::kClass) + "[]";
      member = {field.name, BinaryType::SystemClass, PrimitiveType::None, names_.lists[i]};
    } else {
      member = PlainMember<T>(field.name);
    }
  });
}

void PlayerDataSerializer::Serialize(const PlayerData& data, std::vector<std::uint8_t>& out) const {
  Writer writer(data, libraryName_, names_, out);
  writer.Root();
  writer.Rest();
}

std::vector<std::uint8_t> SerializePlayerData(const PlayerData& data) {
  // Built on the first call and shared afterwards; what changes during a save lives in the Writer.
  static const PlayerDataSerializer serializer;
  std::vector<std::uint8_t> out;
  serializer.Serialize(data, out);
  return out;
}

}  // namespace Profile
