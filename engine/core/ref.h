#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/assert.h"
#include "engine/core/trackable.h"

namespace engine {

// A checked, non-owning handle. It reads as null once its target has been destroyed, so a
// registry or a field that outlives its target never dangles. Copying is cheap (a counter on
// the main thread). Compare with `==`; test with `if (ref)`; `Get()` is null when gone.
template <class T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
  noexcept : target_(other.target_), anchor_(other.anchor_) { Retain(); }

  Ref(const Ref& other) noexcept : target_(other.target_), anchor_(other.anchor_) { Retain(); }
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)),
        anchor_(std::exchange(other.anchor_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(anchor_, other.anchor_);
    return *this;
  }
  ~Ref() { Release(); }

  // The target, or null once it has been destroyed.
  T* Get() const noexcept { return anchor_ != nullptr && anchor_->alive ? target_ : nullptr; }
  explicit operator bool() const noexcept { return Get() != nullptr; }

  // For hot loops over handles that were all made from a target: whether it is still there, and
  // the target itself, without the checks an empty handle needs.
  bool BoundTargetAlive() const noexcept {
    ENGINE_ASSERT(anchor_ != nullptr, "the handle was made empty");
    return anchor_->alive;
  }
  T& BoundTarget() const noexcept { return *target_; }
  // Dereferencing a handle whose target is gone is fatal in every build type; it never reaches
  // the freed memory.
  T* operator->() const noexcept {
    ENGINE_ASSERT(Get() != nullptr, "dereferencing a handle whose target is gone");
    return Get();
  }
  T& operator*() const noexcept {
    ENGINE_ASSERT(Get() != nullptr, "dereferencing a handle whose target is gone");
    return *Get();
  }

  // Equal when both point at the same live target, or both are null (a handle to a destroyed
  // object equals null).
  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

 private:
  template <class U>
  friend class Ref;

  void Reset(T* target) {
    if (target == nullptr) return;
    target_ = target;
    anchor_ = static_cast<const Trackable&>(*target).AnchorForHandles();
    Retain();
  }
  void Retain() noexcept {
    if (anchor_ != nullptr) ++anchor_->handles;
  }
  void Release() noexcept {
    if (anchor_ != nullptr && --anchor_->handles == 0) detail::FreeAnchor(anchor_);
    anchor_ = nullptr;
    target_ = nullptr;
  }

  T* target_ = nullptr;
  detail::Anchor* anchor_ = nullptr;
};

// A handle to the same target seen as U, or an empty one if the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

}  // namespace engine
