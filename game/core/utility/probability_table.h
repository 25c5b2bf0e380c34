#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/utility/text_format.h"

namespace Utility {

// A weighted random pick. Each value is stored under the running total of the weights added so
// far; a roll draws r in [0, total] and takes the first value whose total is >= r, so a value
// wins in proportion to its weight. Values are distinct (compared with `Compare`) and weights
// positive: anything else could never be drawn fairly and is refused with a warning.
template <class T, class Compare = std::less<T>>
class ProbabilityTable {
 public:
  void Add(float chance, T value) {
    if (!(chance > 0.0f)) {
      engine::Log::Warning(TextFormat(
          "ProbabilityTable:: A chance of {0} is not positive; the value is not added.", chance));
      return;
    }
    if (_lookup.contains(value)) {
      engine::Log::Warning(TextFormat(
          "ProbabilityTable:: The value is in the table already; its second chance of {0} is not "
          "added.",
          chance));
      return;
    }
    _sumWeight += chance;
    _lookup.emplace(value, _sumWeight);
    _table.emplace_back(_sumWeight, std::move(value));
  }

  // None when the table is empty.
  std::optional<T> RollRandom() const { return ValueAt(engine::Random::Range(0.0f, _sumWeight)); }

  // The first value whose running total is >= `r`; the last one for r beyond the total; none
  // when the table is empty.
  std::optional<T> ValueAt(float r) const {
    if (_table.empty()) return std::nullopt;
    auto found = std::lower_bound(_table.begin(), _table.end(), r,
                                  [](const Entry& entry, float key) { return entry.first < key; });
    if (found == _table.end()) --found;
    return found->second;
  }

  // Takes the value out; the ones after it keep their own weights. Returns whether it was there.
  bool RemoveElement(const T& value) {
    const auto found = _lookup.find(value);
    if (found == _lookup.end()) return false;
    const float key = found->second;
    _lookup.erase(found);
    auto entry = std::find_if(_table.begin(), _table.end(),
                              [key](const Entry& e) { return e.first == key; });
    const float weight = entry == _table.begin() ? key : key - std::prev(entry)->first;
    entry = _table.erase(entry);
    for (; entry != _table.end(); ++entry) {
      entry->first -= weight;
      _lookup[entry->second] = entry->first;
    }
    _sumWeight = _table.empty() ? 0.0f : _table.back().first;
    return true;
  }

  void Clear() {
    _table.clear();
    _lookup.clear();
    _sumWeight = 0.0f;
  }

  // Makes `other` a copy of this table.
  void CopyTo(ProbabilityTable& other) const { other = *this; }

  float SumWeight() const { return _sumWeight; }
  std::size_t Count() const { return _table.size(); }

 private:
  using Entry = std::pair<float, T>;

  std::vector<Entry> _table;  // ascending running totals
  std::map<T, float, Compare> _lookup;
  float _sumWeight = 0.0f;
};

}  // namespace Utility
