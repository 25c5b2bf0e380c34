/*
 * Turns named animation events into callback lists. The receivers all pass the event to one shared
 * helper, which compares its function name with a literal and invokes the list that belongs to it.
 * The returned bool says whether the name was one the receiver knows. The Describe methods bind
 * the lists to the field names.
 */
#include "game/hands/animation/animation_event_relays.h"

namespace {

// A matching name counts as taken even when no callback is wired: the result speaks of the name
// alone.
bool Relay(const engine::anim::AnimationEvent& event, const char* function,
           engine::ui::CallbackList& callbacks) {
  if (event.function != function) return false;
  callbacks.Invoke();
  return true;
}

}  // namespace

void AttackAnimationEvent::Describe(engine::assets::TypeDescription<AttackAnimationEvent>& d) {
  d.Field("_attackEvent", &AttackAnimationEvent::_attackEvent);
}
bool AttackAnimationEvent::OnAnimationEvent(const engine::anim::AnimationEvent& event) {
  return Relay(event, "Attack", _attackEvent);
}

void DoveAttackAnimationEvent::Describe(
    engine::assets::TypeDescription<DoveAttackAnimationEvent>& d) {
  d.Field("_event", &DoveAttackAnimationEvent::_event);
}
bool DoveAttackAnimationEvent::OnAnimationEvent(const engine::anim::AnimationEvent& event) {
  return Relay(event, "DoveAttack", _event);
}

void GetWeaponAnimationEvent::Describe(
    engine::assets::TypeDescription<GetWeaponAnimationEvent>& d) {
  d.Field("_event", &GetWeaponAnimationEvent::_event)
      .Field("_eventReady", &GetWeaponAnimationEvent::_eventReady);
}
bool GetWeaponAnimationEvent::OnAnimationEvent(const engine::anim::AnimationEvent& event) {
  // The `||` stops at the first match, so "GetWeapon" never runs `_eventReady`, and "WeaponReady"
  // fails the first comparison before it does.
  return Relay(event, "GetWeapon", _event) || Relay(event, "WeaponReady", _eventReady);
}

void WeaponShotAnimationEvent::Describe(
    engine::assets::TypeDescription<WeaponShotAnimationEvent>& d) {
  d.Field("_event", &WeaponShotAnimationEvent::_event);
}
bool WeaponShotAnimationEvent::OnAnimationEvent(const engine::anim::AnimationEvent& event) {
  return Relay(event, "WeaponShot", _event);
}
