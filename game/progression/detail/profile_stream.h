#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_records.h"
#include "game/progression/player_data.h"

namespace Profile::detail {

// What an object of a profile stream is to the profile: the root, the runtime's string comparer,
// or an object of one of the root's members (by its index there): its value record, its set and
// the set's elements, or its list and the list's item array.
enum class RoleKind : std::uint8_t {
  None,
  Root,
  Comparer,
  Record,
  Set,
  SetElements,
  List,
  ListItems
};

struct Role {
  RoleKind kind = RoleKind::None;
  std::uint8_t member = 0;
  bool operator==(const Role&) const = default;
};

// A class's metadata, and the role it was last found fit for.
struct StreamClass {
  engine::serialization::ClassInfo info;
  Role fits;
};

// The tables of a read in stream order, kept between reads.
struct StreamTables {
  std::vector<engine::serialization::MemberInfo> members;
  std::vector<StreamClass> classes;
  std::vector<std::pair<std::int32_t, std::uint32_t>> metadata;  // object id, class index
  std::vector<std::uint32_t> ids;                      // what each id is: 0, -1, 1, -2, 2, ...
  std::vector<std::pair<std::int32_t, Role>> pending;  // referred to, not read yet
  std::vector<std::uint64_t> idKeys;                   // for a set's ids
};

// Reads a profile whose objects stand where the runtime's standard serializer puts them: each
// one inline where it is first met or after the record that first refers to it, with only strings
// and the string comparer referred to again. It maps records straight into a PlayerData while it
// checks all that the general reader and the mapping check. Any other stream, and any fault,
// gives nothing: the general reader then reads it, and tells what is wrong and where.
std::optional<PlayerData> ReadInStreamOrder(std::span<const std::uint8_t> bytes,
                                            const engine::serialization::ReadLimits& limits,
                                            StreamTables& tables);

}  // namespace Profile::detail
