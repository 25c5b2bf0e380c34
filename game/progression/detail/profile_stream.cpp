#include "game/progression/detail/profile_stream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>

#include "game/progression/detail/profile_checks.h"
#include "game/progression/detail/profile_layout.h"
#include "game/progression/detail/profile_schema.h"

namespace Profile::detail {

namespace {

using engine::serialization::BinaryType;
using engine::serialization::MemberInfo;
using engine::serialization::ReadLimits;
using engine::serialization::RecordReader;
using engine::serialization::RecordType;
using engine::serialization::TypeInfo;

// A profile has a dozen classes and a dozen objects referred to ahead of their records; a stream
// with more is left to the general reader.
constexpr std::size_t kMostClasses = 64;
constexpr std::size_t kMostPending = 32;

constexpr auto kStringRecord = static_cast<std::uint8_t>(RecordType::BinaryObjectString);
constexpr auto kClassWithId = static_cast<std::uint8_t>(RecordType::ClassWithId);

// The id table's entries: an id not met yet, an object (1 + its role), or a string (kStrings
// and the offset of its record, where a reference finds its text again).
constexpr std::uint32_t kUnseen = 0;
constexpr std::uint32_t kStrings = 256;
constexpr std::size_t kRootMembers = kFieldCount<PlayerData>;
static_assert(kRootMembers < 32, "a role's entry holds the member in five bits");
constexpr std::uint32_t Entry(Role role) {
  return 1 + static_cast<std::uint32_t>(role.kind) * 32 + role.member;
}
static_assert(Entry({RoleKind::ListItems, kRootMembers - 1}) < kStrings);

constexpr Role Of(RoleKind kind, std::size_t member = 0) {
  return {kind, static_cast<std::uint8_t>(member)};
}

// The record each root member holds: its value record's, or its list's elements'.
struct MemberRecord {
  std::string_view className;
  std::span<const MemberShape> shape;
};
constexpr auto kMemberRecords = [] {
  std::array<MemberRecord, kRootMembers> records{};
  ForEachField<PlayerData>([&](auto i, const auto&) {
    using T = FieldType<PlayerData, decltype(i)::value>;
    if constexpr (kIsRecord<T>) {
      records[i] = {Schema<T>::kClass, kShape<T>};
    } else if constexpr (kIsList<T>) {
      using E = typename ListOf<T>::Element;
      records[i] = {Schema<E>::kClass, kShape<E>};
    }
  });
  return records;
}();

bool Shaped(std::span<const MemberInfo> members, std::span<const MemberShape> shape) {
  if (members.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (members[i].name != shape[i].name || !Matches(members[i].type, shape[i].kind)) return false;
  }
  return true;
}

// The classes the root's record and collection members are declared as.
bool RootDeclarations(std::span<const MemberInfo> members) {
  return AllFields<PlayerData>([&](auto i, const auto&) {
    using T = FieldType<PlayerData, decltype(i)::value>;
    std::string_view declared = members[i].type.className;
    if constexpr (kIsRecord<T>) {
      return declared == Schema<T>::kClass;
    } else if constexpr (kIsSet<T>) {
      return IsGenericOf(declared, kSetPrefix, kStringType);
    } else if constexpr (kIsList<T>) {
      return IsGenericOf(declared, kListPrefix, kMemberRecords[i].className);
    } else {
      return true;
    }
  });
}

// A text read is a view into the stream, so only an absent one has no data.
void Assign(std::optional<std::string>& to, std::string_view text) {
  if (text.data() != nullptr) {
    to.emplace(text);
  } else {
    to.reset();
  }
}
// The game's own selections hold plain strings: an absent one is empty.
void Assign(std::string& to, std::string_view text) {
  to.assign(text);
}

// Every class read here must fit the role its record stands in, which only the profile's own
// classes do: that is stricter than the allow-list, which need not be asked as well.
ReadLimits WithoutAllowList(const ReadLimits& limits) {
  ReadLimits bounds = limits;
  bounds.allowClass = nullptr;
  return bounds;
}

class StreamMapper {
 public:
  StreamMapper(std::span<const std::uint8_t> bytes, const ReadLimits& limits, StreamTables& tables,
               PlayerData& data)
      : limits_(WithoutAllowList(limits)), in_(bytes, limits_), t_(tables), data_(data) {}

  bool Run() {
    std::size_t size = in_.Bytes().size();
    if (size > in_.Limits().maxInputBytes) return false;
    t_.members.clear();
    t_.classes.clear();
    t_.metadata.clear();
    t_.pending.clear();
    // Sized for a profile of this many bytes at once (the class table never grows, so that a
    // class found stays where it is); a kept reader reuses what it has.
    t_.classes.reserve(kMostClasses);
    t_.metadata.reserve(kMostClasses);
    t_.pending.reserve(kMostPending);
    t_.members.reserve(size / 64);
    t_.ids.reserve(size / 4);
    // Writers number objects from 1 as they meet them (inline records from -1 down), and each
    // object takes several bytes: an id past that bound is left to the general reader.
    idBound_ = size / 4 + 64;
    // Kept at the size the last read grew it to, so that a read of the same file grows nothing.
    std::fill(t_.ids.begin(), t_.ids.end(), kUnseen);
    in_.ReadHeader();
    if (!in_.Ok() || !Root()) return false;
    while (true) {
      std::size_t start = 0;
      RecordType type{};
      if (!Next(start, type)) return false;
      if (type == RecordType::MessageEnd) break;
      // Every other record here was referred to before.
      std::int32_t id = in_.ObjectId(start);
      if (!in_.Ok()) return false;
      Role role = TakePending(id);
      if (role.kind == RoleKind::None || !Register(id, Entry(role)) ||
          !Object(role, type, start, id, 0)) {
        return false;
      }
    }
    return in_.Ok() && in_.Remaining() == 0 && t_.pending.empty();
  }

 private:
  // The next record in a member or element slot or at the top: its type and where it starts,
  // after any library records.
  bool Next(std::size_t& start, RecordType& type) {
    while (true) {
      start = in_.Offset();
      if (!in_.Has(1)) return false;
      type = static_cast<RecordType>(in_.Take<std::uint8_t>());
      if (type != RecordType::BinaryLibrary) return true;
      if (!in_.ReadLibrary(start)) return false;
    }
  }

  // What `id` is so far. Ids near 0 either way sit near the table's start, which grows as the
  // ids come.
  std::uint32_t* Slot(std::int32_t id) {
    std::int64_t wide = id;
    auto index = static_cast<std::uint64_t>(wide >= 0 ? 2 * wide : -2 * wide - 1);
    if (index < t_.ids.size()) return &t_.ids[index];
    return Grow(index);
  }
  // Out of line, as AnyText is.
  [[gnu::noinline]] std::uint32_t* Grow(std::uint64_t index);

  // Records that an object with `id` was read; false for an id met before.
  bool Register(std::int32_t id, std::uint32_t entry) {
    std::uint32_t* slot = Slot(id);
    if (slot == nullptr || *slot != kUnseen) return false;
    *slot = entry;
    return true;
  }

  // A reference to an object of `role`: one read later, or the shared string comparer.
  bool Refer(std::int32_t id, Role role) {
    std::uint32_t* slot = Slot(id);
    if (slot == nullptr) return false;
    const Role comparer = Of(RoleKind::Comparer);
    if (*slot != kUnseen) return role == comparer && *slot == Entry(comparer);
    for (const auto& [pendingId, pendingRole] : t_.pending) {
      if (pendingId == id) return role == comparer && pendingRole == role;
    }
    if (t_.pending.size() == kMostPending) return false;
    t_.pending.emplace_back(id, role);
    return true;
  }

  Role TakePending(std::int32_t id) {
    for (auto& entry : t_.pending) {
      if (entry.first != id) continue;
      Role role = entry.second;
      entry = t_.pending.back();
      t_.pending.pop_back();
      return role;
    }
    return {};
  }

  // The metadata of a class record after its id: its own or an earlier record's.
  StreamClass* ClassRecord(RecordType type, std::size_t start, std::int32_t id) {
    if (type == RecordType::ClassWithId) {
      if (!in_.Has(4)) return nullptr;
      auto metadataId = in_.Take<std::int32_t>();
      // The elements of an array name one metadata after another: look from the latest.
      for (auto it = t_.metadata.rbegin(); it != t_.metadata.rend(); ++it) {
        if (it->first == metadataId) return &t_.classes[it->second];
      }
      return nullptr;
    }
    if (type != RecordType::SystemClassWithMembersAndTypes &&
        type != RecordType::ClassWithMembersAndTypes) {
      return nullptr;
    }
    if (t_.classes.size() == kMostClasses) return nullptr;
    auto info = in_.ReadClassInfo(type, start, t_.members);
    if (!info) return nullptr;
    t_.metadata.emplace_back(id, static_cast<std::uint32_t>(t_.classes.size()));
    t_.classes.push_back({*info, {}});
    return &t_.classes.back();
  }

  // The id of the record that brought a class's metadata.
  std::int32_t MetadataIdOf(const StreamClass& c) const {
    auto index = static_cast<std::uint32_t>(&c - t_.classes.data());
    for (const auto& [id, classIndex] : t_.metadata) {
      if (classIndex == index) return id;
    }
    return 0;
  }

  // Whether a class's name and members are those of `role`; each class is checked once.
  bool Fits(StreamClass& c, Role role) {
    if (c.fits == role) return true;
    std::string_view name = c.info.name;
    std::span<const MemberInfo> members(t_.members.data() + c.info.firstMember, c.info.memberCount);
    const MemberRecord& record = kMemberRecords[role.member];
    bool fits = false;
    switch (role.kind) {
      case RoleKind::Root:
        fits = name == kPlayerDataClass && Shaped(members, kShape<PlayerData>) &&
               RootDeclarations(members);
        break;
      case RoleKind::Record:
      case RoleKind::ListItems:
        fits = name == record.className && Shaped(members, record.shape);
        break;
      case RoleKind::Set:
        // A set that never held anything has no Elements member.
        fits = IsGenericOf(name, kSetPrefix, kStringType) &&
               Shaped(members, std::span(kSetMembers, members.size() == 3 ? 3 : 4));
        break;
      case RoleKind::Comparer:
        fits = IsGenericOf(name, kComparerPrefix, kStringType) && members.empty();
        break;
      case RoleKind::List: {
        std::string_view element = record.className;
        std::string_view items = members.empty() ? std::string_view() : members[0].type.className;
        fits = IsGenericOf(name, kListPrefix, element) && Shaped(members, kListMembers) &&
               items.starts_with(element) && items.substr(element.size()) == "[]";
        break;
      }
      case RoleKind::None:
      case RoleKind::SetElements:
        break;
    }
    if (fits) c.fits = role;
    return fits;
  }

  bool Int32(std::int32_t& to) {
    if (!in_.Has(4)) return false;
    to = in_.Take<std::int32_t>();
    return true;
  }
  bool Int64(std::int64_t& to) {
    if (!in_.Has(8)) return false;
    to = in_.Take<std::int64_t>();
    return true;
  }
  bool Bool(bool& to) {
    if (!in_.Has(1)) return false;
    std::uint8_t byte = in_.Take<std::uint8_t>();
    to = byte != 0;
    return byte <= 1;
  }

  // A string member or element: null (a view without data), a string record, or a reference to
  // one read before.
  bool Text(std::string_view& text) {
    // Most are a string record with a short ASCII text, which is read at once.
    const std::uint8_t* record = in_.Here();
    std::size_t left = in_.Remaining();
    if (left >= 6 && record[0] == kStringRecord && in_.Ok()) {
      std::size_t length = record[5];
      if (length < 0x80 && 6 + length <= left && length <= limits_.maxStringBytes &&
          engine::serialization::detail::IsAscii(record + 6, length)) {
        std::int32_t id = 0;
        std::memcpy(&id, record + 1, sizeof(id));
        if (id == 0 || !Register(id, kStrings + static_cast<std::uint32_t>(in_.Offset()))) {
          return false;
        }
        text = std::string_view(reinterpret_cast<const char*>(record + 6), length);
        in_.Advance(6 + length);
        return true;
      }
    }
    return AnyText(text);
  }
  // Kept out of line, so that the common case above stays small enough to sit in its callers.
  [[gnu::noinline]] bool AnyText(std::string_view& text) {
    std::size_t start = 0;
    RecordType type{};
    if (!Next(start, type)) return false;
    switch (type) {
      case RecordType::ObjectNull:
        text = {};
        return true;
      case RecordType::BinaryObjectString: {
        std::int32_t id = in_.ObjectId(start);
        text = in_.String(in_.Limits().maxStringBytes);
        return in_.Ok() && Register(id, kStrings + static_cast<std::uint32_t>(start));
      }
      case RecordType::MemberReference: {
        if (!in_.Has(4)) return false;
        const std::uint32_t* slot = Slot(in_.Take<std::int32_t>());
        if (slot == nullptr || *slot < kStrings) return false;
        text = TextAt(*slot - kStrings);
        return true;
      }
      default:
        return false;
    }
  }
  // The text of the string record at `start`, read and checked before.
  std::string_view TextAt(std::size_t start) const {
    const std::uint8_t* at = in_.Bytes().data() + start + 5;
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
      std::uint8_t byte = *at++;
      length |= static_cast<std::size_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) break;
    }
    return {reinterpret_cast<const char*>(at), length};
  }

  template <class To>
  bool String(To& to) {
    std::string_view text;
    if (!Text(text)) return false;
    Assign(to, text);
    return true;
  }

  // A member that holds an object of `role`: null (`present` false), a reference to one read
  // later, or the object's record inline.
  bool ObjectSlot(Role role, int depth, bool& present) {
    std::size_t start = 0;
    RecordType type{};
    if (!Next(start, type)) return false;
    present = type != RecordType::ObjectNull;
    switch (type) {
      case RecordType::ObjectNull:
        return true;
      case RecordType::MemberReference:
        return in_.Has(4) && Refer(in_.Take<std::int32_t>(), role);
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryArray:
      case RecordType::ArraySingleString: {
        if (depth + 1 > in_.Limits().maxDepth) return false;
        std::int32_t id = in_.ObjectId(start);
        return in_.Ok() && Register(id, Entry(role)) && Object(role, type, start, id, depth + 1);
      }
      default:
        return false;
    }
  }
  // The same for a member that may not be null.
  bool RequiredSlot(Role role, int depth) {
    bool present = false;
    return ObjectSlot(role, depth, present) && present;
  }

  // The record of an object of `role`, after its id.
  bool Object(Role role, RecordType type, std::size_t start, std::int32_t id, int depth) {
    if (role.kind == RoleKind::Comparer) {
      StreamClass* c = ClassRecord(type, start, id);
      return c != nullptr && Fits(*c, role);
    }
    if (role.kind == RoleKind::None || role.kind == RoleKind::Root) return false;
    using Handler = bool (StreamMapper::*)(Role, RecordType, std::size_t, std::int32_t, int);
    static constexpr auto kHandlers = []<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<Handler, kRootMembers>{&StreamMapper::MemberObject<I>...};
    }
    (std::make_index_sequence<kRootMembers>{});
    return (this->*kHandlers[role.member])(role, type, start, id, depth);
  }

  // An object of root member I, by what the member holds.
  template <std::size_t I>
  bool MemberObject(Role role, RecordType type, std::size_t start, std::int32_t id, int depth) {
    using T = FieldType<PlayerData, I>;
    T& to = data_.*kField<PlayerData, I>.member;
    if constexpr (kIsRecord<T>) {
      return role.kind == RoleKind::Record && Record(type, start, id, role, to);
    } else if constexpr (kIsSet<T>) {
      if (role.kind == RoleKind::Set) return Set(type, start, id, role, to, depth);
      return role.kind == RoleKind::SetElements && Elements(type, *to);
    } else if constexpr (kIsList<T>) {
      if (role.kind == RoleKind::List) return List(type, start, id, role, depth);
      return role.kind == RoleKind::ListItems && Items(type, role, to, depth);
    } else {
      return false;
    }
  }

  bool Plain(std::int32_t& to) { return Int32(to); }
  bool Plain(std::int64_t& to) { return Int64(to); }
  bool Plain(bool& to) { return Bool(to); }
  bool Plain(std::string& to) { return String(to); }
  bool Plain(std::optional<std::string>& to) { return String(to); }

  // A record's members, each a number, bool or string, in file order.
  template <class R>
  bool Members(R& record) {
    return AllFields<R>([&](auto, const auto& field) { return Plain(record.*field.member); });
  }

  template <std::size_t I, class T>
  bool RootMember(T& to) {
    bool present = false;
    if constexpr (kIsRecord<T>) {
      return RequiredSlot(Of(RoleKind::Record, I), 0);
    } else if constexpr (kIsSet<T>) {
      return ObjectSlot(Of(RoleKind::Set, I), 0, present);
    } else if constexpr (kIsList<T>) {
      return ObjectSlot(Of(RoleKind::List, I), 0, present);
    } else {
      return Plain(to);
    }
  }

  bool Root() {
    std::size_t start = 0;
    RecordType type{};
    if (!Next(start, type) || type != RecordType::ClassWithMembersAndTypes) return false;
    std::int32_t id = in_.ObjectId(start);
    const Role root = Of(RoleKind::Root);
    if (id != 1 || !Register(id, Entry(root))) return false;
    StreamClass* c = ClassRecord(type, start, id);
    if (c == nullptr || !Fits(*c, root)) return false;
    return AllFields<PlayerData>([this](auto i, const auto& field) {
      return RootMember<decltype(i)::value>(data_.*field.member);
    });
  }

  // A value record of the root.
  template <class R>
  bool Record(RecordType type, std::size_t start, std::int32_t id, Role role, R& to) {
    StreamClass* c = ClassRecord(type, start, id);
    return c != nullptr && Fits(*c, role) && Members(to);
  }

  bool Set(RecordType type, std::size_t start, std::int32_t id, Role role,
           std::optional<StringSet>& set, int depth) {
    StreamClass* c = ClassRecord(type, start, id);
    if (c == nullptr || !Fits(*c, role)) return false;
    bool hasElements = c->info.memberCount == 4;
    set.emplace();
    std::int32_t version = 0;
    std::int32_t capacity = 0;
    if (!Int32(version) || !RequiredSlot(Of(RoleKind::Comparer), depth) || !Int32(capacity) ||
        capacity < 0) {
      return false;
    }
    return !hasElements || RequiredSlot(Of(RoleKind::SetElements, role.member), depth);
  }

  bool Elements(RecordType type, StringSet& set) {
    if (type != RecordType::ArraySingleString || !in_.Has(4)) return false;
    auto length = in_.Take<std::int32_t>();
    // Each id takes five bytes at least (a reference), so what is reserved stays within a small
    // multiple of the stream.
    if (length < 0 || static_cast<std::size_t>(length) > in_.Limits().maxArrayLength ||
        static_cast<std::size_t>(length) > in_.Remaining() / 5) {
      return false;
    }
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
      std::string_view text;
      if (!Text(text) || text.data() == nullptr) return false;
      ids.emplace_back(text);
    }
    if (RepeatedId(ids, t_.idKeys)) return false;
    set = StringSet::FromDistinct(std::move(ids));
    return true;
  }

  // A list record; its items follow later, when its size is known.
  bool List(RecordType type, std::size_t start, std::int32_t id, Role role, int depth) {
    StreamClass* c = ClassRecord(type, start, id);
    if (c == nullptr || !Fits(*c, role)) return false;
    std::int32_t& size = sizes_[role.member];
    std::int32_t version = 0;
    bool present = false;
    if (!ObjectSlot(Of(RoleKind::ListItems, role.member), depth, present) || !present ||
        !Int32(size) || !Int32(version)) {
      return false;
    }
    return size >= 0;
  }

  // A list's item array: its first `size` records are the list's, the rest only spare capacity.
  template <class T>
  bool Items(RecordType type, Role role, std::optional<std::vector<T>>& to, int depth) {
    const std::int32_t size = sizes_[role.member];
    if (type != RecordType::BinaryArray || size < 0 || !in_.Has(10)) return false;
    auto shape = in_.Take<std::uint8_t>();
    auto rank = in_.Take<std::int32_t>();
    auto length = in_.Take<std::int32_t>();
    std::size_t at = in_.Offset();
    auto code = static_cast<BinaryType>(in_.Take<std::uint8_t>());
    if (shape != 0 || rank != 1 || (code != BinaryType::Class && code != BinaryType::SystemClass)) {
      return false;
    }
    TypeInfo element;
    in_.ReadTypeDetail(code, at, element);
    // Each element takes a byte at least and each of the list's own nine (a record naming its
    // class's metadata), which bounds what is reserved.
    if (!in_.Ok() || element.className != Schema<T>::kClass || length < size ||
        static_cast<std::size_t>(length) > in_.Limits().maxArrayLength ||
        static_cast<std::size_t>(length) > in_.Remaining() ||
        static_cast<std::size_t>(size) > in_.Remaining() / 9) {
      return false;
    }
    if (depth + 1 > in_.Limits().maxDepth) return false;
    std::vector<T>& items = to.emplace();
    items.reserve(static_cast<std::size_t>(size));
    // Read in one place and moved in: a record made in the vector would be zeroed first.
    T item;
    // After the first record, the others name its metadata: those are read at once.
    std::int32_t metadataId = 0;
    for (std::int32_t i = 0; i < length; ++i) {
      const std::uint8_t* record = in_.Here();
      std::int32_t id = 0;
      std::int32_t named = 0;
      if (metadataId != 0 && in_.Remaining() >= 9 && record[0] == kClassWithId &&
          (std::memcpy(&named, record + 5, sizeof(named)), named == metadataId)) {
        std::memcpy(&id, record + 1, sizeof(id));
        in_.Advance(9);
        if (id == 0 || !Register(id, Entry(role))) return false;
      } else {
        std::size_t start = 0;
        RecordType kind{};
        if (!Next(start, kind)) return false;
        if (kind == RecordType::ObjectNull && i >= size) continue;
        id = in_.ObjectId(start);
        if (!in_.Ok() || !Register(id, Entry(role))) return false;
        StreamClass* c = ClassRecord(kind, start, id);
        if (c == nullptr || !Fits(*c, role)) return false;
        metadataId = MetadataIdOf(*c);
      }
      if (!Members(item)) return false;
      if (i < size) items.push_back(std::move(item));
    }
    return true;
  }

  const ReadLimits limits_;
  RecordReader in_;
  StreamTables& t_;
  PlayerData& data_;
  std::size_t idBound_ = 0;
  // The lists' sizes, by root member, once their records are read.
  std::array<std::int32_t, kRootMembers> sizes_ = [] {
    std::array<std::int32_t, kRootMembers> sizes{};
    sizes.fill(-1);
    return sizes;
  }();
};

std::uint32_t* StreamMapper::Grow(std::uint64_t index) {
  if (index > 2 * idBound_) return nullptr;
  // Doubled, so that ids counting up grow it a few times only.
  t_.ids.resize(std::min<std::uint64_t>(std::max<std::uint64_t>(index + 1, 2 * t_.ids.size()),
                                        2 * idBound_ + 1),
                kUnseen);
  return &t_.ids[index];
}

}  // namespace

std::optional<PlayerData> ReadInStreamOrder(std::span<const std::uint8_t> bytes,
                                            const engine::serialization::ReadLimits& limits,
                                            StreamTables& tables) {
  PlayerData data;
  if (!StreamMapper(bytes, limits, tables, data).Run()) return std::nullopt;
  return data;
}

}  // namespace Profile::detail
