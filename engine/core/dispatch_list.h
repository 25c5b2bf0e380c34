#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/assert.h"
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
// Steady state allocates nothing: buffers keep their capacity, and start with room for a busy
// level's members, so that the effects of a crowd coming on for the first time allocate nothing.
template <class T>
class DispatchList {
 public:
  static constexpr std::size_t kInitialRoom = 512;

  DispatchList() {
    ids_.reserve(kInitialRoom);
    refs_.reserve(kInitialRoom);
    scratchIds_.reserve(kInitialRoom);
    scratchRefs_.reserve(kInitialRoom);
    pending_.reserve(kInitialRoom);
  }

  void QueueAdd(T& item) { Queue(item, Op::Add); }
  void QueueRemove(T& item) { Queue(item, Op::Remove); }
  void QueueDrop(T& item) { Queue(item, Op::Drop); }

  // Applies the buffered changes.
  void Flush();

  // Calls `visit(T&)` for every live member in creation order. Members whose target is gone are
  // skipped and forgotten. Changes queued meanwhile wait for the next `Flush`.
  template <class Visit>
  void ForEach(Visit&& visit);

  std::size_t Size() const noexcept { return refs_.size(); }
  bool Contains(const T& item) const;
  bool HasPendingChanges() const noexcept { return !pending_.empty(); }

 private:
  enum class Op : std::uint8_t { Add, Remove, Drop };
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

  // Members in creation order, ids and handles side by side: a pass reads only the handles.
  std::vector<std::int64_t> ids_;
  std::vector<Ref<T>> refs_;
  std::vector<std::int64_t> scratchIds_;
  std::vector<Ref<T>> scratchRefs_;
  void Keep(std::int64_t id, Ref<T>&& ref) {
    scratchIds_.push_back(id);
    scratchRefs_.push_back(std::move(ref));
  }

  void DropGone();
  std::vector<Pending> pending_;
  int visiting_ = 0;
  std::uint64_t verifiedAtDeaths_ = ~std::uint64_t{0};
};

template <class T>
void DispatchList<T>::Flush() {
  ENGINE_ASSERT(visiting_ == 0, "a dispatch list is not flushed from inside its own visit");
  if (pending_.empty()) return;
  std::sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
    return a.id != b.id ? a.id < b.id : a.seq < b.seq;
  });
  scratchIds_.clear();
  scratchRefs_.clear();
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
    for (; l < ids_.size() && ids_[l] < id; ++l) {
      if (refs_[l]) Keep(ids_[l], std::move(refs_[l]));
    }
    const bool present = l < ids_.size() && ids_[l] == id;
    if (add) {
      if (present) {
        Keep(id, std::move(refs_[l]));
      } else if (pending_[first].ref) {
        Keep(id, std::move(pending_[first].ref));
      }
    } else if (present && !remove) {
      Keep(id, std::move(refs_[l]));
    }
    if (present) ++l;
  }
  for (; l < ids_.size(); ++l) {
    if (refs_[l]) Keep(ids_[l], std::move(refs_[l]));
  }
  ids_.swap(scratchIds_);
  refs_.swap(scratchRefs_);
  verifiedAtDeaths_ = detail::HandledDeaths();  // only live members were kept
  scratchIds_.clear();
  scratchRefs_.clear();
  pending_.clear();
}

template <class T>
void DispatchList<T>::DropGone() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < refs_.size(); ++i) {
    if (!refs_[i]) continue;
    if (kept != i) {
      ids_[kept] = ids_[i];
      refs_[kept] = std::move(refs_[i]);
    }
    ++kept;
  }
  ids_.resize(kept);
  refs_.resize(kept);
}

template <class T>
template <class Visit>
void DispatchList<T>::ForEach(Visit&& visit) {
  // A visit only queues changes, so the live list stays as it is until the loop is done.
  ++visiting_;
  bool anyGone = false;
  const Ref<T>* const handles = refs_.data();
  const std::size_t count = refs_.size();
  // Members need checking one by one only if some object has gone since they were all known
  // to be alive, or goes during this loop; otherwise the loop never looks at the anchors.
  const std::uint64_t deathsAtStart = detail::HandledDeaths();
  const bool checkEach = deathsAtStart != verifiedAtDeaths_;
  for (std::size_t i = 0; i < count; ++i) {
    if ((checkEach || detail::HandledDeaths() != deathsAtStart) && !handles[i].BoundTargetAlive()) {
      anyGone = true;
      continue;
    }
    visit(handles[i].BoundTarget());
  }
  --visiting_;
  if (detail::HandledDeaths() == deathsAtStart) verifiedAtDeaths_ = deathsAtStart;
  if (anyGone && visiting_ == 0) DropGone();
}

template <class T>
bool DispatchList<T>::Contains(const T& item) const {
  const std::int64_t id = IdOf(item);
  auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
  return it != ids_.end() && *it == id && refs_[static_cast<std::size_t>(it - ids_.begin())];
}

}  // namespace engine
