#pragma once

#include "engine/anim/animation_event.h"
#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/ui/callback_list.h"

// Relays placed next to an animator: a clip's key frame calls a function by name, and the relay
// runs the callbacks the scene wired for it (the hand's attack, the weapon appearing...).

class AttackAnimationEvent final : public engine::Component,
                                   public engine::anim::AnimationEventReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<AttackAnimationEvent>& d);
  // "Attack"
  bool OnAnimationEvent(const engine::anim::AnimationEvent& event) override;
  engine::ui::CallbackList& AttackEvent() noexcept { return _attackEvent; }

 private:
  engine::ui::CallbackList _attackEvent;
};

class DoveAttackAnimationEvent final : public engine::Component,
                                       public engine::anim::AnimationEventReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<DoveAttackAnimationEvent>& d);
  // "DoveAttack"
  bool OnAnimationEvent(const engine::anim::AnimationEvent& event) override;
  engine::ui::CallbackList& Event() noexcept { return _event; }

 private:
  engine::ui::CallbackList _event;
};

class GetWeaponAnimationEvent final : public engine::Component,
                                      public engine::anim::AnimationEventReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<GetWeaponAnimationEvent>& d);
  // "GetWeapon" (the weapon appears) and "WeaponReady" (it may attack).
  bool OnAnimationEvent(const engine::anim::AnimationEvent& event) override;
  engine::ui::CallbackList& Event() noexcept { return _event; }
  engine::ui::CallbackList& EventReady() noexcept { return _eventReady; }

 private:
  engine::ui::CallbackList _event;
  engine::ui::CallbackList _eventReady;
};

class WeaponShotAnimationEvent final : public engine::Component,
                                       public engine::anim::AnimationEventReceiver {
 public:
  static void Describe(engine::assets::TypeDescription<WeaponShotAnimationEvent>& d);
  // "WeaponShot"
  bool OnAnimationEvent(const engine::anim::AnimationEvent& event) override;
  engine::ui::CallbackList& Event() noexcept { return _event; }

 private:
  engine::ui::CallbackList _event;
};
