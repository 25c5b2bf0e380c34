/*
 * Encodes records straight into the caller's byte vector, with nothing held back between calls. A
 * record begins with its type byte, followed by ids, counts and length-prefixed text. Both full
 * class records share Members for their metadata, while ClassWithId and the head of String are put
 * together in a Packed first. Records that announce members or elements write only the
 * announcement; the caller appends the values next.
 */
#include "engine/serialization/nrbf_writer.h"

namespace engine::serialization {

namespace {

// Small records are put together on the stack and appended at once: most of a stream is made of
// them, and one append is much cheaper than nine.
struct Packed {
  // Room for the largest use, the head of String: a type byte, a 4-byte id and a length prefix of
  // up to 5 bytes. Nothing checks the bound, so a longer record needs a larger array.
  std::uint8_t bytes[10];
  std::size_t size = 0;

  void Byte(std::uint8_t value) { bytes[size++] = value; }
  void Int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
      bytes[size++] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
  // Seven bits go in each byte, lowest first, with the high bit set while more follow: 300 becomes
  // 0xAC 0x02. The loop tests at the end so that length 0 still writes its one zero byte.
  void LengthPrefix(std::size_t length) {
    do {
      auto byte = static_cast<std::uint8_t>(length & 0x7F);
      length >>= 7;
      if (length != 0) byte |= 0x80;
      bytes[size++] = byte;
    } while (length != 0);
  }
};

}  // namespace

void NrbfWriter::Header() {
  out_.insert(out_.end(), std::begin(kStandardHeader), std::end(kStandardHeader));
}

void NrbfWriter::Text(std::string_view text) {
  Packed prefix;
  // A 32-bit length takes at most five groups of seven bits, so the prefix fits in Packed.
  prefix.LengthPrefix(static_cast<std::uint32_t>(text.size()));
  out_.insert(out_.end(), prefix.bytes, prefix.bytes + prefix.size);
  const auto* chars = reinterpret_cast<const std::uint8_t*>(text.data());
  out_.insert(out_.end(), chars, chars + text.size());
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(id);
  Text(name);
}

// Writes by column, not by member: all names, then all type codes, then the details. A primitive
// member and a String member give two names, two type bytes and a single detail byte, the
// primitive's code.
void NrbfWriter::Members(const ClassLayout& layout) {
  Text(layout.name);
  Int32(static_cast<std::int32_t>(layout.members.size()));
  for (const MemberLayout& member : layout.members)
    Text(member.name);
  for (const MemberLayout& member : layout.members)
    Byte(static_cast<std::uint8_t>(member.type));
  for (const MemberLayout& member : layout.members) {
    switch (member.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<std::uint8_t>(member.primitive));
        break;
      case BinaryType::SystemClass:
        Text(member.className);
        break;
      case BinaryType::Class:
        Text(member.className);
        Int32(member.libraryId);
        break;
      // The type code says everything here, so a reader expects no detail bytes.
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
    }
  }
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t id, const ClassLayout& layout,
                                          std::int32_t libraryId) {
  Record(RecordType::ClassWithMembersAndTypes);
  Int32(id);
  Members(layout);
  // The class's own library id comes after the whole member metadata; the system class record ends
  // without one.
  Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(std::int32_t id, const ClassLayout& layout) {
  Record(RecordType::SystemClassWithMembersAndTypes);
  Int32(id);
  Members(layout);
}

// Takes its names and types from the earlier record with the object id `metadataId`, so only 9
// bytes precede the member values.
void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
  Packed packed;
  packed.Byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
  packed.Int32(id);
  packed.Int32(metadataId);
  out_.insert(out_.end(), packed.bytes, packed.bytes + packed.size);
}

void NrbfWriter::String(std::int32_t id, std::string_view text) {
  Packed packed;
  packed.Byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
  packed.Int32(id);
  // For id 5 and "abc", the bytes after the type are 05 00 00 00, 03, then the three characters.
  packed.LengthPrefix(static_cast<std::uint32_t>(text.size()));
  out_.insert(out_.end(), packed.bytes, packed.bytes + packed.size);
  const auto* chars = reinterpret_cast<const std::uint8_t*>(text.data());
  out_.insert(out_.end(), chars, chars + text.size());
}

void NrbfWriter::Reference(std::int32_t id) {
  Record(RecordType::MemberReference);
  Int32(id);
}

void NrbfWriter::Null() {
  Record(RecordType::ObjectNull);
}

void NrbfWriter::ArraySingleString(std::int32_t id, std::int32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(id);
  Int32(length);
}

void NrbfWriter::ClassArray(std::int32_t id, std::int32_t length, std::string_view elementClass,
                            std::int32_t libraryId) {
  Record(RecordType::BinaryArray);
  Int32(id);
  Byte(0);  // single dimension
  // The rank, which sets how many lengths follow: one.
  Int32(1);
  Int32(length);
  Byte(static_cast<std::uint8_t>(BinaryType::Class));
  Text(elementClass);
  Int32(libraryId);
}

void NrbfWriter::MessageEnd() {
  Record(RecordType::MessageEnd);
}

}  // namespace engine::serialization
