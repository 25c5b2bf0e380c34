/*
 * Decides whether a class name, a member's recorded type or a set's ids fit the profile. The class
 * test travels inside the read limits, while the type tests compare a stream's declarations with
 * the expected member kinds. The id test keeps no state: it works in a key buffer its caller owns.
 */
#include "game/progression/detail/profile_checks.h"

#include <algorithm>
#include <cstring>

namespace Profile::detail {

engine::serialization::ReadLimits ProfileLimits() {
  engine::serialization::ReadLimits limits;
  limits.allowClass = IsKnownClass;
  return limits;
}

bool IsClassType(const engine::serialization::TypeInfo& type) {
  return type.binaryType == BinaryType::Class || type.binaryType == BinaryType::SystemClass;
}

bool Matches(const engine::serialization::TypeInfo& type, MemberKind kind) {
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
    // Only the category is compared, so a caller that needs a particular class must also check the
    // declared name.
    case MemberKind::Record:
      return IsClassType(type);
  }
  return false;
}

namespace {

std::uint64_t IdKey(std::string_view id) {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  const char* text = id.data();
  std::size_t size = id.size();
  // The two reads overlap below 16 bytes. In a 20-byte id they cover bytes 0 to 7 and 12 to 19, so
  // ids that differ only in between share a key.
  if (size >= 8) {
    std::memcpy(&head, text, 8);
    std::memcpy(&tail, text + size - 8, 8);
  } else if (size >= 4) {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::memcpy(&first, text, 4);
    std::memcpy(&last, text + size - 4, 4);
    head = first;
    tail = last;
  } else {
    for (std::size_t i = 0; i < size; ++i)
      head = head << 8 | static_cast<unsigned char>(text[i]);
  }
  // Equal texts give equal keys. The size separates short ids that differ only by leading zero
  // bytes.
  return (head * 0x9E3779B97F4A7C15u) ^ (tail * 0xC2B2AE3D27D4EB4Fu) ^ size;
}

}  // namespace

std::optional<std::string_view> RepeatedId(std::span<const std::string> ids,
                                           std::vector<std::uint64_t>& keys) {
  keys.clear();
  keys.reserve(ids.size());
  for (const std::string& id : ids)
    keys.push_back(IdKey(id));
  std::sort(keys.begin(), keys.end());
  // Distinct keys prove distinct ids, so no text is compared on this path.
  if (std::adjacent_find(keys.begin(), keys.end()) == keys.end()) return std::nullopt;
  // Two keys are equal: sorted, a repeated id lies beside its twin.
  std::vector<std::string_view> sorted(ids.begin(), ids.end());
  std::sort(sorted.begin(), sorted.end());
  auto repeat = std::adjacent_find(sorted.begin(), sorted.end());
  if (repeat == sorted.end()) return std::nullopt;
  // The view points into a string of `ids` and lasts only as long as that string.
  return *repeat;
}

}  // namespace Profile::detail
