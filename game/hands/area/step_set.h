#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace Hands {

// The targets met in one physics step: at most as many as the sweep has hits, so a fixed array
// searched from the front does, and clearing it frees nothing and allocates nothing.
template <class T, std::size_t N>
class StepSet {
 public:
  void Clear() noexcept { size_ = 0; }
  bool Contains(const T* item) const noexcept {
    return std::find(items_.begin(), items_.begin() + size_, item) != items_.begin() + size_;
  }
  // False when it is there already (or the set is full: every hit of a step fits).
  bool Add(const T* item) noexcept {
    if (Contains(item) || size_ == N) return false;
    items_[size_++] = item;
    return true;
  }
  std::size_t Size() const noexcept { return size_; }

 private:
  std::array<const T*, N> items_{};
  std::size_t size_ = 0;
};

}  // namespace Hands
