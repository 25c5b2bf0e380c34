#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_records.h"
#include "game/progression/detail/profile_layout.h"

// Checks both of the profile's readers make.
namespace Profile::detail {

// The general bounds, with only the profile's classes allowed.
engine::serialization::ReadLimits ProfileLimits();

bool IsClassType(const engine::serialization::TypeInfo& type);
// True when a member recorded with `type` can hold a member of `kind`.
bool Matches(const engine::serialization::TypeInfo& type, MemberKind kind);

// A set's ids with their hashes, as RepeatedId wants them.
using HashedIds = std::vector<std::pair<std::uint64_t, std::string_view>>;
inline void AddId(HashedIds& ids, std::string_view id) {
  // Equal ids hash equal; ids that differ in their length or in their first or last eight bytes,
  // as hand and skin ids do, almost never do. Any others are told apart by their text.
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  const char* text = id.data();
  std::size_t size = id.size();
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
  ids.emplace_back((head * 0x9E3779B97F4A7C15u) ^ (tail * 0xC2B2AE3D27D4EB4Fu) ^ size, id);
}
// An id that occurs twice, if any. Sorted by hash and then by text, a repeat lies beside its twin.
std::optional<std::string_view> RepeatedId(HashedIds& ids);

}  // namespace Profile::detail
