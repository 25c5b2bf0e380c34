#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/serialization/nrbf_format.h"

namespace engine::serialization {

// A member as a class record declares it.
struct MemberLayout {
  std::string_view name;
  BinaryType type = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
  std::string_view className = {};                // SystemClass and Class
  std::int32_t libraryId = 0;                     // Class
};

struct ClassLayout {
  std::string_view name;
  std::span<const MemberLayout> members;
};

// Appends MS-NRBF records to a byte buffer. It writes what it is told, in that order; choosing
// ids and the order of records is the caller's part.
class NrbfWriter {
 public:
  explicit NrbfWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Header();
  void Library(std::int32_t id, std::string_view name);
  void ClassWithMembersAndTypes(std::int32_t id, const ClassLayout& layout, std::int32_t libraryId);
  void SystemClassWithMembersAndTypes(std::int32_t id, const ClassLayout& layout);
  void ClassWithId(std::int32_t id, std::int32_t metadataId);
  void String(std::int32_t id, std::string_view text);
  void Reference(std::int32_t id);
  void Null();
  void ArraySingleString(std::int32_t id, std::int32_t length);
  // A single-dimension array of class elements.
  void ClassArray(std::int32_t id, std::int32_t length, std::string_view elementClass,
                  std::int32_t libraryId);
  void MessageEnd();

  // Member values of primitive type, written bare.
  void Bool(bool value) { Byte(value ? 1 : 0); }
  void Int32(std::int32_t value) { Fixed(value); }
  void Int64(std::int64_t value) { Fixed(value); }
  void Single(float value) { Fixed(std::bit_cast<std::uint32_t>(value)); }

 private:
  void Byte(std::uint8_t value) { out_.push_back(value); }
  // Little-endian, as the format stores every number.
  template <class T>
  void Fixed(T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    std::uint8_t bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
      bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    out_.insert(out_.end(), bytes, bytes + sizeof(T));
  }
  void Text(std::string_view text);
  void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
  void Members(const ClassLayout& layout);

  std::vector<std::uint8_t>& out_;
};

}  // namespace engine::serialization
