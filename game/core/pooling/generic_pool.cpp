/*
 * Tracks the copies of one template in two linked lists, in service and waiting, threaded through
 * one slot vector by index. A map from instance id to slot finds a copy without searching. Place
 * adds or moves a copy, TakeAvailable moves the oldest waiting one into service, and FreeSlot
 * forgets a copy and keeps its slot for reuse.
 */
#include "game/core/pooling/generic_pool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Pooling {

GenericPool::GenericPool(int id, const engine::assets::Template& source, engine::Transform& parent)
    : id_(id), template_(&source), parent_(parent) {}

int GenericPool::SlotOf(const IGenericPoolElement& element) {
  auto it = slotByInstance_.find(element.InstanceId());
  return it == slotByInstance_.end() ? -1 : it->second;
}

void GenericPool::Place(IGenericPoolElement& element, int list) {
  int slot = SlotOf(element);
  if (slot < 0) {
    // Joining the pool is the only step that may allocate.
    if (freeSlots_.empty()) {
      slot = static_cast<int>(slots_.size());
      slots_.emplace_back();
    } else {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
    }
    slots_[static_cast<std::size_t>(slot)].element = engine::Ref<IGenericPoolElement>(element);
    slots_[static_cast<std::size_t>(slot)].instanceId = element.InstanceId();
    slotByInstance_.emplace(element.InstanceId(), slot);
  }
  // A new slot is in no list, so Unlink does nothing for it; a known copy leaves its present list
  // first. Linking without this would corrupt the links and counts.
  Unlink(slot);
  Link(slot, list);
}

// Appends at the tail, which keeps each list oldest first. With tail 4, linking slot 7 sets its
// prev to 4, slot 4's next to 7 and the tail to 7. The slot must not be in a list already.
void GenericPool::Link(int slot, int list) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  List& l = lists_[list];
  s.list = list;
  s.prev = l.tail;
  s.next = -1;
  if (l.tail >= 0) {
    slots_[static_cast<std::size_t>(l.tail)].next = slot;
  } else {
    l.head = slot;
  }
  l.tail = slot;
  ++l.count;
}

void GenericPool::Unlink(int slot) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  // kNone is 2, past the end of the two-entry lists_, so it must never be used as an index.
  if (s.list == kNone) return;
  List& l = lists_[s.list];
  (s.prev >= 0 ? slots_[static_cast<std::size_t>(s.prev)].next : l.head) = s.next;
  (s.next >= 0 ? slots_[static_cast<std::size_t>(s.next)].prev : l.tail) = s.prev;
  --l.count;
  s.list = kNone;
  s.prev = s.next = -1;
}

void GenericPool::FreeSlot(int slot) {
  Unlink(slot);
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  // The element may be gone already; its id is still the key.
  slotByInstance_.erase(s.instanceId);
  s.element = nullptr;
  freeSlots_.push_back(slot);
}

IGenericPoolElement* GenericPool::TakeAvailable() {
  while (lists_[kAvailable].head >= 0) {
    const int slot = lists_[kAvailable].head;
    IGenericPoolElement* element = slots_[static_cast<std::size_t>(slot)].element.Get();
    if (element == nullptr) {
      // Destroyed without saying so: it just leaves the pool.
      FreeSlot(slot);
      continue;
    }
    Unlink(slot);
    Link(slot, kInUse);
    return element;
  }
  return nullptr;
}

void GenericPool::Remove(IGenericPoolElement& element) {
  const int slot = SlotOf(element);
  if (slot >= 0) FreeSlot(slot);
}

void GenericPool::ForceDecommissionAll() {
  // Copies the list before acting on it, since a decommissioned copy may be relinked into the
  // waiting list and lead the walk astray.
  elementBuffer_.clear();
  for (int s = lists_[kInUse].head; s >= 0; s = slots_[static_cast<std::size_t>(s)].next) {
    elementBuffer_.push_back(slots_[static_cast<std::size_t>(s)].element);
  }
  for (const auto& ref : elementBuffer_) {
    if (IGenericPoolElement* element = ref.Get()) element->Decommission();
  }
  // Whatever did not come back leaves the in-service set.
  while (lists_[kInUse].head >= 0)
    Unlink(lists_[kInUse].head);
  elementBuffer_.clear();
}

void GenericPool::TrimTo(int count) {
  elementBuffer_.clear();
  for (int s = lists_[kAvailable].head; s >= 0; s = slots_[static_cast<std::size_t>(s)].next) {
    elementBuffer_.push_back(slots_[static_cast<std::size_t>(s)].element);
  }
  // Keeps the oldest entries: with five waiting and a count of 2, entries 2, 3 and 4 are
  // destroyed. A negative count is treated as 0.
  for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < elementBuffer_.size();
       ++i) {
    IGenericPoolElement* element = elementBuffer_[i].Get();
    if (element == nullptr) continue;
    // Leaves the pool before being destroyed, so it can't be handed out again; a later Remove
    // finds no slot and does nothing.
    Remove(*element);
    engine::Destroy(element->ElementObject());
  }
  elementBuffer_.clear();
}

}  // namespace Pooling
