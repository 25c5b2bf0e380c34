#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/progression/detail/profile_layout.h"

namespace Profile::detail {

// What the profile mapping learns about each class of a stream: the member list its metadata
// matched and the class name it matched. Records share their class's metadata, so each class is
// checked once however many records it has.
struct ClassCheck {
  std::span<const MemberShape> shape;
  const char* name = nullptr;
};

// The mapping's working tables, kept by a reader between reads.
struct MappingTables {
  std::vector<ClassCheck> classes;    // by class index
  std::vector<std::uint64_t> idKeys;  // for a set's ids
};

}  // namespace Profile::detail
