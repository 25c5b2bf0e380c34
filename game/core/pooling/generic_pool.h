#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/pooling/pool_element.h"

namespace engine {
class Transform;
namespace assets {
class Template;
}
}  // namespace engine

namespace Pooling {

// The copies of one template: those in service and those waiting. Waiting copies are handed out
// oldest first. Moving a copy between the two sets, and removing it, costs the same however
// many copies there are, and allocates nothing.
class GenericPool {
 public:
  GenericPool(int id, const engine::assets::Template& source, engine::Transform& parent);
  GenericPool(const GenericPool&) = delete;
  GenericPool& operator=(const GenericPool&) = delete;

  int Id() const noexcept { return id_; }
  const engine::assets::Template& Template() const noexcept { return *template_; }
  // The empty object waiting copies are parented to (null once it is gone).
  engine::Transform* Parent() const noexcept { return parent_.Get(); }

  bool HasAvailableElements() const noexcept { return AvailableElementsCount() > 0; }
  int AvailableElementsCount() const noexcept { return lists_[kAvailable].count; }
  bool HasInUseElements() const noexcept { return lists_[kInUse].count > 0; }
  int InUseElementsCount() const noexcept { return lists_[kInUse].count; }
  int TotalCount() const noexcept { return AvailableElementsCount() + InUseElementsCount(); }

  // The first waiting copy, now in service; null if none waits.
  IGenericPoolElement* TakeAvailable();
  void AddInUse(IGenericPoolElement& element) { Place(element, kInUse); }
  void AddAvailable(IGenericPoolElement& element) { Place(element, kAvailable); }
  // Out of both sets (it is being destroyed).
  void Remove(IGenericPoolElement& element);

  // Calls `visit(IGenericPoolElement&)` for each live copy in service, oldest first.
  template <class Visit>
  void ForEachInUse(Visit&& visit) const {
    for (int s = lists_[kInUse].head; s >= 0; s = slots_[static_cast<std::size_t>(s)].next) {
      if (IGenericPoolElement* element = slots_[static_cast<std::size_t>(s)].element.Get()) {
        visit(*element);
      }
    }
  }

  // Decommissions every copy in service; the in-service set is empty afterwards.
  void ForceDecommissionAll();
  // Destroys the waiting copies past the first `count`.
  void TrimTo(int count);

 private:
  static constexpr int kInUse = 0;
  static constexpr int kAvailable = 1;
  static constexpr int kNone = 2;
  struct Slot {
    engine::Ref<IGenericPoolElement> element;
    std::int64_t instanceId = 0;
    int list = kNone;
    int prev = -1;
    int next = -1;
  };
  struct List {
    int head = -1;
    int tail = -1;
    int count = 0;
  };

  void Place(IGenericPoolElement& element, int list);
  int SlotOf(const IGenericPoolElement& element);
  void Link(int slot, int list);
  void Unlink(int slot);
  void FreeSlot(int slot);

  int id_;
  const engine::assets::Template* template_;
  engine::Ref<engine::Transform> parent_;
  std::vector<Slot> slots_;
  std::vector<int> freeSlots_;
  std::unordered_map<std::int64_t, int> slotByInstance_;
  List lists_[2];
  std::vector<engine::Ref<IGenericPoolElement>> elementBuffer_;
};

}  // namespace Pooling
