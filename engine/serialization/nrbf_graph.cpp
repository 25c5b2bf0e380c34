/*
 * Holds the graph's out-of-line lookups: objects by sparse id, text by packed position, and
 * library names by linear scan.
 */
#include "engine/serialization/nrbf_graph.h"

#include <algorithm>

namespace engine::serialization {

const Object* Graph::FindSparse(std::int32_t id) const {
  auto it = std::lower_bound(byId_.begin(), byId_.end(), id,
                             [](const auto& entry, std::int32_t key) { return entry.first < key; });
  // lower_bound stops at the first id not below the key, which may be a larger one.
  if (it == byId_.end() || it->first != id) return nullptr;
  return &objects_[it->second];
}

std::string_view Graph::Text(const Value& value) const {
  // The high half is the byte offset in the stream, the low half the length.
  auto start = static_cast<std::size_t>(value.data >> 32);
  auto length = static_cast<std::size_t>(value.data & 0xFFFFFFFFu);
  return {reinterpret_cast<const char*>(bytes_.data() + start), length};
}

std::string_view Graph::LibraryName(std::int32_t id) const {
  for (const auto& [libraryId, name] : libraries_) {
    if (libraryId == id) return name;
  }
  return {};
}

}  // namespace engine::serialization
