#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Profile {

// A set of ids that keeps the order they were added in; the profile file stores its sets in that
// order. Membership is a hash lookup, so screens that ask about every hand they show grow
// linearly with the number of hands; asking never allocates.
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
  void Clear() {
    items_.clear();
    index_.clear();
  }

  std::size_t Count() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const std::vector<std::string>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Equal when they hold the same ids in the same order.
  bool operator==(const StringSet& other) const { return items_ == other.items_; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const noexcept {
      return std::hash<std::string_view>{}(id);
    }
  };

  std::vector<std::string> items_;
  std::unordered_set<std::string, Hash, std::equal_to<>> index_;
};

}  // namespace Profile
