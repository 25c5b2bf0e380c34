#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Profile {

// A set of ids that keeps the order they were added in; the profile file stores its sets in that
// order. Sets here hold a few dozen hand ids, so a vector beats hashing.
class StringSet {
 public:
  StringSet() = default;
  // From ids already known to be distinct (a reader that has checked them), in their order.
  static StringSet FromDistinct(std::vector<std::string> ids);

  bool Contains(std::string_view id) const;
  // False, and nothing changes, when the id is already there.
  bool Add(std::string id);
  // False when the id was not there.
  bool Remove(std::string_view id);
  void Clear() { items_.clear(); }

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const std::vector<std::string>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const StringSet&) const = default;

 private:
  std::vector<std::string> items_;
};

}  // namespace Profile
