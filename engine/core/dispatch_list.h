#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/trackable.h"

namespace engine {

// The members of one dispatch pass (a frame callback list, an update registry), called in
// creation order (by instance id), so that runs with one seed are identical.
//
// Changes are buffered: `QueueAdd` and `QueueRemove` take effect at the next `Flush`, and for one
// object the last of them wins. `QueueDrop` is a removal that an add queued in the same window
// overrides, whichever came first (what a pass does to a member that failed). Members are held by
// checked handles: a destroyed member is never called again and falls out of the list.
//
// Steady state allocates nothing: buffers keep their capacity.
template <class T>
class DispatchList {
 public:
  void QueueAdd(T& item) { Queue(item, Op::Add); }
  void QueueRemove(T& item) { Queue(item, Op::Remove); }
  void QueueDrop(T& item) { Queue(item, Op::Drop); }

  // Applies the buffered changes.
  void Flush();

  // Calls `visit(T&)` for every live member in creation order. Members whose target is gone are
  // skipped and forgotten. Changes queued meanwhile wait for the next `Flush`.
  template <class Visit>
  void ForEach(Visit&& visit);

  std::size_t Size() const noexcept { return live_.size(); }
  bool Contains(const T& item) const;
  bool HasPendingChanges() const noexcept { return !pending_.empty(); }

 private:
  enum class Op : std::uint8_t { Add, Remove, Drop };
  struct Member {
    std::int64_t id;
    Ref<T> ref;
  };
  struct Pending {
    std::int64_t id;
    std::uint32_t seq;
    Op op;
    Ref<T> ref;
  };

  static std::int64_t IdOf(const T& item) {
    return static_cast<const Trackable&>(item).InstanceId();
  }
  void Queue(T& item, Op op) {
    pending_.push_back({IdOf(item), static_cast<std::uint32_t>(pending_.size()), op, Ref<T>(item)});
  }

  std::vector<Member> live_;
  std::vector<Member> scratch_;
  std::vector<Pending> pending_;
};

template <class T>
void DispatchList<T>::Flush() {
  if (pending_.empty()) return;
  std::sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
    return a.id != b.id ? a.id < b.id : a.seq < b.seq;
  });
  scratch_.clear();
  std::size_t l = 0;
  std::size_t p = 0;
  while (p < pending_.size()) {
    // The verdict of one object's buffered changes: does it end up a member or not?
    const std::int64_t id = pending_[p].id;
    bool add = false;
    bool remove = false;
    const std::size_t first = p;
    for (; p < pending_.size() && pending_[p].id == id; ++p) {
      switch (pending_[p].op) {
        case Op::Add:
          add = true;
          remove = false;
          break;
        case Op::Remove:
          add = false;
          remove = true;
          break;
        case Op::Drop:
          remove = true;
          break;
      }
    }
    for (; l < live_.size() && live_[l].id < id; ++l) {
      if (live_[l].ref) scratch_.push_back(std::move(live_[l]));
    }
    const bool present = l < live_.size() && live_[l].id == id;
    if (add) {
      if (present) {
        scratch_.push_back(std::move(live_[l]));
      } else if (pending_[first].ref) {
        scratch_.push_back({id, std::move(pending_[first].ref)});
      }
    } else if (present && !remove) {
      scratch_.push_back(std::move(live_[l]));
    }
    if (present) ++l;
  }
  for (; l < live_.size(); ++l) {
    if (live_[l].ref) scratch_.push_back(std::move(live_[l]));
  }
  live_.swap(scratch_);
  scratch_.clear();
  pending_.clear();
}

template <class T>
template <class Visit>
void DispatchList<T>::ForEach(Visit&& visit) {
  bool anyGone = false;
  // By index: the visit may not change the live list, but it may queue changes.
  for (std::size_t i = 0; i < live_.size(); ++i) {
    if (T* target = live_[i].ref.Get()) {
      visit(*target);
    } else {
      anyGone = true;
    }
  }
  if (anyGone) std::erase_if(live_, [](const Member& m) { return !m.ref; });
}

template <class T>
bool DispatchList<T>::Contains(const T& item) const {
  const std::int64_t id = IdOf(item);
  auto it = std::lower_bound(live_.begin(), live_.end(), id,
                             [](const Member& m, std::int64_t value) { return m.id < value; });
  return it != live_.end() && it->id == id && it->ref;
}

}  // namespace engine
