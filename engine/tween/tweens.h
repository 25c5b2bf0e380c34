#pragma once

#include <concepts>

#include "engine/core/trackable.h"
#include "engine/math/math.h"
#include "engine/tween/detail/tween_system.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace engine::tween {

// What a fade, an anchored move or a size tween can drive: any trackable object (a canvas group,
// an image, a rectangle of the interface) with the matching property.
template <class T>
concept FadeTarget = std::derived_from<T, Trackable> && requires(T& t, float alpha) {
  { t.Alpha() } -> std::convertible_to<float>;
  t.SetAlpha(alpha);
};
template <class T>
concept AnchoredTarget = std::derived_from<T, Trackable> && requires(T& t, Vector2 p) {
  { t.AnchoredPosition() } -> std::convertible_to<Vector2>;
  t.SetAnchoredPosition(p);
};
template <class T>
concept SizeTarget = std::derived_from<T, Trackable> && requires(T& t, Vector2 s) {
  { t.SizeDelta() } -> std::convertible_to<Vector2>;
  t.SetSizeDelta(s);
};

// Starts tweens in the current world. A tween moves its target's property from the value it has
// when the tween starts (after its delay) to `end` over `duration` seconds, once per frame after
// the frame callbacks (with the routines resumed after a frame), by its ease.
//
// - A tween whose target is destroyed stops at its next update without touching it, and without
//   its completion callback.
// - Rotations tween Euler angles component by component: from 180 to 360 degrees about one axis
//   is a half turn, not a standstill, and from 0 to 720 two full turns.
// - Completing or killing inside a tween's callback is safe, also for the tween being completed
//   and for other tweens of the same target; tweens started from a callback first move at the
//   next update.
// - Tweens live in a pool: once it has grown to the number of tweens running at once, starting a
//   tween (without callbacks that capture more than two pointers) allocates nothing.
class Tweens {
 public:
  static Tween Move(Transform& target, const Vector3& end, float duration);
  static Tween LocalMove(Transform& target, const Vector3& end, float duration);
  static Tween Scale(Transform& target, const Vector3& end, float duration);
  static Tween Rotate(Transform& target, const Vector3& endEuler, float duration);
  static Tween LocalRotate(Transform& target, const Vector3& endEuler, float duration);
  // A float that `owner` holds (it stops when `owner` is destroyed).
  static Tween To(Trackable& owner, float& value, float end, float duration);

  template <FadeTarget T>
  static Tween Fade(T& target, float endAlpha, float duration);
  template <AnchoredTarget T>
  static Tween AnchoredMove(T& target, const Vector2& end, float duration);
  template <SizeTarget T>
  static Tween Size(T& target, const Vector2& end, float duration);

  static Sequence NewSequence();

  // Every running tween (not inside a sequence) whose target is `target`: completed (values to
  // their end, completion callbacks run synchronously, in start order) or killed. Returns how
  // many.
  static int Complete(const Trackable& target);
  static int Kill(const Trackable& target);
  static int KillAll();

  // Moves the tweens on the manual clock by `deltaTime`.
  static void AdvanceManual(float deltaTime);
  // Tweens running now, sequences counted once with their tweens.
  static int ActiveCount();

 private:
  friend class Tween;
  friend class Sequence;
  static Tween Make(std::uint32_t index);
};

template <FadeTarget T>
Tween Tweens::Fade(T& target, float endAlpha, float duration) {
  detail::Accessor a{
      1,
      [](void* o) {
        return detail::Value{static_cast<T*>(o)->Alpha(), 0.0f, 0.0f, 0.0f};
      },
      [](void* o, const detail::Value& v) { static_cast<T*>(o)->SetAlpha(v[0]); },
  };
  return Make(detail::TweenSystem::Start(target, &target, a, {endAlpha, 0, 0, 0}, duration));
}

template <AnchoredTarget T>
Tween Tweens::AnchoredMove(T& target, const Vector2& end, float duration) {
  detail::Accessor a{
      2,
      [](void* o) {
        const Vector2 p = static_cast<T*>(o)->AnchoredPosition();
        return detail::Value{p.x, p.y, 0.0f, 0.0f};
      },
      [](void* o, const detail::Value& v) {
        static_cast<T*>(o)->SetAnchoredPosition(Vector2(v[0], v[1]));
      },
  };
  return Make(detail::TweenSystem::Start(target, &target, a, {end.x, end.y, 0, 0}, duration));
}

template <SizeTarget T>
Tween Tweens::Size(T& target, const Vector2& end, float duration) {
  detail::Accessor a{
      2,
      [](void* o) {
        const Vector2 s = static_cast<T*>(o)->SizeDelta();
        return detail::Value{s.x, s.y, 0.0f, 0.0f};
      },
      [](void* o, const detail::Value& v) {
        static_cast<T*>(o)->SetSizeDelta(Vector2(v[0], v[1]));
      },
  };
  return Make(detail::TweenSystem::Start(target, &target, a, {end.x, end.y, 0, 0}, duration));
}

}  // namespace engine::tween
