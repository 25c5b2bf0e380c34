#include "game/progression/string_set.h"

#include <algorithm>

namespace Profile {

StringSet StringSet::FromDistinct(std::vector<std::string> ids) {
  StringSet set;
  set.items_ = std::move(ids);
  set.index_.insert(set.items_.begin(), set.items_.end());
  return set;
}

bool StringSet::Contains(std::string_view id) const {
  return index_.find(id) != index_.end();
}

bool StringSet::Add(std::string id) {
  if (Contains(id)) return false;
  index_.insert(id);
  items_.push_back(std::move(id));
  return true;
}

bool StringSet::Remove(std::string_view id) {
  auto it = std::find(items_.begin(), items_.end(), id);
  if (it == items_.end()) return false;
  index_.erase(index_.find(id));
  items_.erase(it);
  return true;
}

}  // namespace Profile
