#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"

namespace Hands {

// The fetch of a hand that carries a weapon model (the wand, the bunny): the weapon is hidden
// and not ready when the hand is brought out or switched (the hub's `SwitchHand` sets "GetWeapon"
// on the hand's animators, which plays the fetch clip); the clip's "GetWeapon" key frame shows it
// and its "WeaponReady" key frame makes it ready. Nothing else makes it ready.
class WeaponFetch {
 public:
  static constexpr const char* kGetWeaponTrigger = "GetWeapon";

  bool Ready() const noexcept { return ready_; }
  // The hub's `SwitchHand`.
  void Switch(std::initializer_list<engine::anim::Animator*> animators);
  // The hand's object became active.
  void Hide(engine::GameObject* weapon);
  void Show(engine::GameObject* weapon);
  void SetReady() noexcept { ready_ = true; }

  // The callbacks the fetch clip's relay calls: "GetWeapon" and "OnWeaponReady".
  static std::span<const std::string_view> CallbackMethods();
  void OnCallback(std::string_view method, engine::GameObject* weapon);

 private:
  bool ready_ = false;
};

}  // namespace Hands
