/*
 * Decodes the parts of NRBF records that need no knowledge of the objects read so far: header,
 * library declarations, class metadata, type details and primitive values. GraphBuilder reads the
 * record type byte and calls these methods for what follows it. Declared libraries link the calls:
 * a class or type that names a library must come after that library's record. Faults are reported
 * through FailAt with an offset, and Ok is often consulted once after several reads.
 */
#include "engine/serialization/nrbf_records.h"

#include <string>
#include <type_traits>

namespace engine::serialization {

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

// Accepts the PrimitiveType codes except None; 4 lies in the gap between Char and Decimal and is
// refused.
bool IsPrimitiveCode(std::uint8_t code) {
  return (code >= 1 && code <= 3) || (code >= 5 && code <= 16);
}

}  // namespace

void RecordReader::ReadHeader() {
  // The loop below indexes the bytes directly, so the length is settled first.
  if (Remaining() < sizeof(kStandardHeader)) {
    Fail("stream is too short for the header");
    return;
  }
  // Compared one by one so that the error gives the offset of the first byte that differs.
  // Indexing starts at the front of the stream, so this has to be the first read.
  for (std::size_t i = 0; i < sizeof(kStandardHeader); ++i) {
    if (Bytes()[i] != kStandardHeader[i]) {
      FailAt(i, "header differs from the standard one");
      return;
    }
  }
  Skip(sizeof(kStandardHeader));
}

// Chooses the message for a record the caller cannot use. Known types that are merely out of
// place, such as a MemberReference at top level, are told apart from codes outside the enum, which
// fall out of the switch.
void RecordReader::RejectRecord(RecordType type, std::size_t start) {
  auto code = static_cast<int>(type);
  switch (type) {
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
      FailAt(start,
             "class record without member types (" + std::to_string(code) + ") is not supported");
      return;
    case RecordType::MethodCall:
    case RecordType::MethodReturn:
      FailAt(start, "method call records are not supported");
      return;
    case RecordType::SerializedStreamHeader:
      FailAt(start, "a second header record");
      return;
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::MemberPrimitiveTyped:
    case RecordType::MemberReference:
    case RecordType::ObjectNull:
    case RecordType::MessageEnd:
    case RecordType::BinaryLibrary:
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      FailAt(start, "record type " + std::to_string(code) + " is not expected here");
      return;
  }
  FailAt(start, "unknown record type " + std::to_string(code));
}

std::optional<std::pair<std::int32_t, std::string_view>> RecordReader::ReadLibrary(
    std::size_t start) {
  std::int32_t id = I32();
  std::string_view name = String(limits_.maxStringBytes);
  if (!Ok()) return std::nullopt;
  // The insert both records the id and detects a repeat.
  if (!libraryIds_.insert(id).second) {
    FailAt(start, "library id " + std::to_string(id) + " is declared twice");
    return std::nullopt;
  }
  return std::pair{id, name};
}

void RecordReader::ReadTypeDetail(BinaryType type, std::size_t at, TypeInfo& info) {
  // Filled in place: a copy of a freshly returned one would wait on its stores.
  info = TypeInfo{};
  // The type arrives by value because a caller may pass the binaryType of this same info, which
  // the reset has just overwritten.
  info.binaryType = type;
  switch (type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: {
      std::uint8_t code = U8();
      if (Ok() && !IsPrimitiveCode(code)) Unknown(at, "primitive type", code);
      info.primitive = static_cast<PrimitiveType>(code);
      break;
    }
    case BinaryType::SystemClass:
      info.className = String(limits_.maxStringBytes);
      break;
    case BinaryType::Class:
      info.className = String(limits_.maxStringBytes);
      info.libraryId = I32();
      // The library's record must come first in the stream; a later declaration does not help.
      if (Ok() && !LibraryKnown(info.libraryId)) {
        UndeclaredLibrary(at, "type", info.className, info.libraryId);
      }
      break;
    case BinaryType::String:
    case BinaryType::Object:
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
      break;
    default:
      Unknown(at, "member type", static_cast<int>(type));
      break;
  }
}

// Reads the metadata in its stream order: all member names, then all type codes, then the details
// of those types that have them. The members are appended to the shared table as one run, which
// the returned ClassInfo locates.
std::optional<ClassInfo> RecordReader::ReadClassInfo(RecordType type, std::size_t start,
                                                     std::vector<MemberInfo>& members) {
  ClassInfo info;
  info.name = String(limits_.maxStringBytes);
  std::int32_t count = I32();
  if (!Ok()) return std::nullopt;
  // Each member needs at least a name byte and a type byte.
  if (count < 0 || static_cast<std::size_t>(count) > limits_.maxMembers ||
      static_cast<std::size_t>(count) > Remaining() / 2) {
    FailAt(start, "class " + Quoted(info.name) + " has a member count of " + std::to_string(count) +
                      ", more than the stream can hold");
    return std::nullopt;
  }
  // Asked before the member table grows, so a refused class adds nothing to it. Without a callback
  // no class name is refused.
  if (limits_.allowClass && !limits_.allowClass(info.name)) {
    FailAt(start, "class " + Quoted(info.name) + " is not allowed here");
    return std::nullopt;
  }
  info.firstMember = static_cast<std::uint32_t>(members.size());
  info.memberCount = static_cast<std::uint32_t>(count);
  members.resize(members.size() + info.memberCount);
  // The span stays valid because the table does not grow again in this method.
  std::span<MemberInfo> added(members.data() + info.firstMember, info.memberCount);
  for (auto& member : added)
    member.name = String(limits_.maxStringBytes);
  for (auto& member : added) {
    std::size_t at = Offset();
    auto code = static_cast<BinaryType>(U8());
    if (Ok() && static_cast<std::uint8_t>(code) > 7) {
      Unknown(at, "member type", static_cast<int>(code));
    }
    member.type.binaryType = code;
  }
  for (auto& member : added) {
    ReadTypeDetail(member.type.binaryType, Offset(), member.type);
  }
  // Only this record type carries a library id; for a system class it stays 0.
  if (type == RecordType::ClassWithMembersAndTypes) {
    std::size_t at = Offset();
    info.libraryId = I32();
    if (Ok() && !LibraryKnown(info.libraryId)) {
      UndeclaredLibrary(at, "class", info.name, info.libraryId);
    }
  }
  if (!Ok()) return std::nullopt;
  return info;
}

void RecordReader::Unknown(std::size_t at, std::string_view what, int code) {
  FailAt(at, "unknown " + std::string(what) + " " + std::to_string(code));
}

void RecordReader::UndeclaredLibrary(std::size_t at, std::string_view what, std::string_view name,
                                     std::int32_t library) {
  FailAt(at, std::string(what) + " " + Quoted(name) + " refers to library " +
                 std::to_string(library) + ", which is not declared");
}

// Returns false so that ReadPrimitive can use it as the right side of its range test.
bool RecordReader::BadBool(std::size_t at, std::uint64_t byte) {
  FailAt(at, "bool byte is " + std::to_string(byte) + ", not 0 or 1");
  return false;
}

// Stores the value's bits, type and offset in the caller's slot. On a false return the slot may be
// half filled and must not be used.
bool RecordReader::ReadPrimitive(PrimitiveType type, Value& value) {
  std::size_t at = Offset();
  value.kind = ValueKind::Primitive;
  value.primitive = type;
  value.offset = static_cast<std::uint32_t>(at);
  // The argument serves only to select T. An Int16 of -2 is stored as 0xFFFFFFFFFFFFFFFE, a UInt16
  // of 65534 as 0xFFFE.
  auto take = [&]<class T>(T) {
    if (!Has(sizeof(T))) return false;
    // Signed values widen with their sign, unsigned ones and bit patterns with zeros.
    if constexpr (std::is_signed_v<T>) {
      value.data = static_cast<std::uint64_t>(static_cast<std::int64_t>(Take<T>()));
    } else {
      value.data = Take<T>();
    }
    return true;
  };
  switch (type) {
    case PrimitiveType::Boolean:
      if (!take(std::uint8_t{})) return false;
      return value.data <= 1 || BadBool(at, value.data);
    case PrimitiveType::Byte:
      return take(std::uint8_t{});
    case PrimitiveType::SByte:
      return take(std::int8_t{});
    case PrimitiveType::Int16:
      return take(std::int16_t{});
    case PrimitiveType::UInt16:
      return take(std::uint16_t{});
    case PrimitiveType::Int32:
      return take(std::int32_t{});
    case PrimitiveType::UInt32:
    // Taken as raw bits, not converted: 1.0 is stored as 0x3F800000.
    case PrimitiveType::Single:
      return take(std::uint32_t{});
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return take(std::uint64_t{});
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: {
      std::string_view text =
          type == PrimitiveType::Char ? Utf8Char() : String(limits_.maxStringBytes);
      // Packs the text's position for Graph::Text to unpack: offset 300 and length 2 give 300 in
      // the high 32 bits and 2 in the low ones.
      auto start = static_cast<std::uint64_t>(reinterpret_cast<const std::uint8_t*>(text.data()) -
                                              Bytes().data());
      value.data = (start << 32) | text.size();
      return Ok();
    }
    case PrimitiveType::None:
      break;
  }
  Unknown(at, "primitive type", static_cast<int>(type));
  return false;
}

}  // namespace engine::serialization
