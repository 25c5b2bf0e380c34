/*
 * Linear-scan operations on an insertion-ordered id set. Uniqueness rests on Add looking before it
 * appends; FromDistinct takes its input unchecked.
 */
#include "game/progression/string_set.h"

#include <algorithm>

namespace Profile {

StringSet StringSet::FromDistinct(std::vector<std::string> ids) {
  StringSet set;
  set.items_ = std::move(ids);
  return set;
}

bool StringSet::Contains(std::string_view id) const {
  return std::find(items_.begin(), items_.end(), id) != items_.end();
}

bool StringSet::Add(std::string id) {
  if (Contains(id)) return false;
  items_.push_back(std::move(id));
  return true;
}

bool StringSet::Remove(std::string_view id) {
  auto it = std::find(items_.begin(), items_.end(), id);
  if (it == items_.end()) return false;
  // Shifts later ids down rather than swapping in the last, which keeps their order.
  items_.erase(it);
  return true;
}

}  // namespace Profile
