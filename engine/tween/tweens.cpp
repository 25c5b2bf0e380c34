/*
 * Starts tweens on transform properties and plain floats, and passes bulk operations to the tween
 * system. Each starter hands TweenSystem::Start the trackable owner, the address to drive, an
 * accessor that reads and writes it as a Value, the end value and the duration. The slot index
 * that comes back is wrapped by Make into a handle with the slot's current generation. The bulk
 * calls and queries ask for the current system and return 0 or do nothing when there is none.
 */
#include "engine/tween/tweens.h"

#include "engine/core/transform.h"

namespace engine::tween {

namespace {

using detail::Accessor;
using detail::TweenSystem;
using detail::Value;

// A Value has four floats; the unused fourth is zero, and Vec3 drops it again.
Value Of(const Vector3& v) {
  return {v.x, v.y, v.z, 0.0f};
}
Vector3 Vec3(const Value& v) {
  return {v[0], v[1], v[2]};
}
// The pointer must have become void* from a Transform*, as the starters below do with &target; a
// pointer to a base class could have another address.
Transform& T(void* object) {
  return *static_cast<Transform*>(object);
}

// The leading number is how many components of the Value are in use. The lambdas capture nothing
// and get the object as an argument, so one constant accessor serves every transform.
constexpr Accessor kPosition{3, [](void* o) { return Of(T(o).Position()); },
                             [](void* o, const Value& v) { T(o).SetPosition(Vec3(v)); }};
constexpr Accessor kLocalPosition{3, [](void* o) { return Of(T(o).LocalPosition()); },
                                  [](void* o, const Value& v) { T(o).SetLocalPosition(Vec3(v)); }};
constexpr Accessor kScale{3, [](void* o) { return Of(T(o).LocalScale()); },
                          [](void* o, const Value& v) { T(o).SetLocalScale(Vec3(v)); }};
// Works on Euler angles and not on the rotation itself, which is what lets a tween turn through
// more than half a circle.
constexpr Accessor kRotation{3, [](void* o) { return Of(T(o).EulerAnglesWorld()); },
                             [](void* o, const Value& v) { T(o).SetRotation(Euler(Vec3(v))); }};
constexpr Accessor kLocalRotation{
    3, [](void* o) { return Of(T(o).LocalEulerAngles()); },
    [](void* o, const Value& v) { T(o).SetLocalEulerAngles(Vec3(v)); }};
constexpr Accessor kFloat{1,
                          [](void* o) {
                            return Value{*static_cast<float*>(o), 0, 0, 0};
                          },
                          [](void* o, const Value& v) { *static_cast<float*>(o) = v[0]; }};

}  // namespace

Tween Tweens::Make(std::uint32_t index) {
  // No slot was given, so the caller gets a default handle, whose generation 0 reads as inactive.
  if (index == detail::kNoSlot) return {};
  return Tween(index, TweenSystem::Current(false)->At(index).generation);
}

Tween Tweens::Move(Transform& target, const Vector3& end, float duration) {
  return Make(TweenSystem::Start(target, &target, kPosition, Of(end), duration));
}
Tween Tweens::LocalMove(Transform& target, const Vector3& end, float duration) {
  return Make(TweenSystem::Start(target, &target, kLocalPosition, Of(end), duration));
}
Tween Tweens::Scale(Transform& target, const Vector3& end, float duration) {
  return Make(TweenSystem::Start(target, &target, kScale, Of(end), duration));
}
Tween Tweens::Rotate(Transform& target, const Vector3& endEuler, float duration) {
  return Make(TweenSystem::Start(target, &target, kRotation, Of(endEuler), duration));
}
Tween Tweens::LocalRotate(Transform& target, const Vector3& endEuler, float duration) {
  return Make(TweenSystem::Start(target, &target, kLocalRotation, Of(endEuler), duration));
}
Tween Tweens::To(Trackable& owner, float& value, float end, float duration) {
  // The owner is what is tracked, while the writes go to the float's address, so the float must
  // live at least as long as its owner.
  return Make(TweenSystem::Start(owner, &value, kFloat, {end, 0, 0, 0}, duration));
}

Sequence Tweens::NewSequence() {
  // Does the same as Make, but has to build a Sequence, which a Tween cannot be turned into.
  const std::uint32_t index = TweenSystem::StartSequence();
  if (index == detail::kNoSlot) return {};
  return Sequence(index, TweenSystem::Current(false)->At(index).generation);
}

int Tweens::Complete(const Trackable& target) {
  TweenSystem* system = TweenSystem::Current(false);
  // The flag chooses the ending: true completes the target's tweens, false, as in Kill below, ends
  // them where they are.
  return system != nullptr ? system->CompleteTarget(target, true) : 0;
}
int Tweens::Kill(const Trackable& target) {
  TweenSystem* system = TweenSystem::Current(false);
  return system != nullptr ? system->CompleteTarget(target, false) : 0;
}
int Tweens::KillAll() {
  TweenSystem* system = TweenSystem::Current(false);
  return system != nullptr ? system->KillAll() : 0;
}

void Tweens::AdvanceManual(float deltaTime) {
  // Only tweens set to the manual clock move here.
  if (TweenSystem* system = TweenSystem::Current(false))
    system->Update(TweenClock::Manual, deltaTime);
}

int Tweens::ActiveCount() {
  TweenSystem* system = TweenSystem::Current(false);
  return system != nullptr ? system->ActiveCount() : 0;
}

}  // namespace engine::tween
