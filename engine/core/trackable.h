#pragma once

#include <cstdint>

namespace engine {

namespace detail {
// Shared between an object and every handle to it. The object clears `alive` when it goes;
// the block itself lives until the last handle lets go. Main thread only, so counts are plain.
struct Anchor {
  std::uint32_t handles = 0;
  bool alive = true;
};

// Frees an anchor whose last holder let go (out of line: callers only ever see a counter drop).
void FreeAnchor(Anchor* anchor) noexcept;

// How many objects that had handles have gone so far. While it stands still, every handle that
// was alive is still alive: dispatch loops use it to skip checking each member.
inline std::uint64_t g_handledDeaths = 0;
inline std::uint64_t HandledDeaths() noexcept {
  return g_handledDeaths;
}
}  // namespace detail

// Base of everything that `Ref<T>` can point at: scene objects, components, routines and any
// game object that registers with a dispatcher. Gives each instance an identity that is never
// reused (its instance id, which also orders dispatch: lower ids were created earlier).
//
// Derive from it virtually, so that a component implementing several game interfaces still has
// one identity.
class Trackable {
 public:
  Trackable() noexcept;
  // A copy is a new object with a new identity; handles keep pointing at the original.
  Trackable(const Trackable&) noexcept;
  Trackable& operator=(const Trackable&) noexcept { return *this; }

  // Unique for the whole run, increasing in creation order.
  std::int64_t InstanceId() const noexcept { return instanceId_; }

  // The anchor handles share; made on first use.
  detail::Anchor* AnchorForHandles() const;

 protected:
  virtual ~Trackable();

  // Makes every handle read as null from now on, before the object is actually freed. The engine
  // calls it when it destroys an object, so that nothing sees a half-destroyed one.
  void ReleaseHandles() noexcept;

 private:
  mutable detail::Anchor* anchor_ = nullptr;
  std::int64_t instanceId_;
};

}  // namespace engine
