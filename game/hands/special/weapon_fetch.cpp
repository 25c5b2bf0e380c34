#include "game/hands/special/weapon_fetch.h"

namespace Hands {

void WeaponFetch::Switch(std::initializer_list<engine::anim::Animator*> animators) {
  ready_ = false;
  for (engine::anim::Animator* animator : animators)
    if (animator != nullptr) animator->SetTrigger(kGetWeaponTrigger);
}

void WeaponFetch::Hide(engine::GameObject* weapon) {
  ready_ = false;
  if (weapon != nullptr) weapon->SetActive(false);
}

void WeaponFetch::Show(engine::GameObject* weapon) {
  if (weapon != nullptr) weapon->SetActive(true);
}

std::span<const std::string_view> WeaponFetch::CallbackMethods() {
  static constexpr std::string_view kMethods[] = {"GetWeapon", "OnWeaponReady"};
  return kMethods;
}

void WeaponFetch::OnCallback(std::string_view method, engine::GameObject* weapon) {
  if (method == "GetWeapon") {
    Show(weapon);
  } else if (method == "OnWeaponReady") {
    SetReady();
  }
}

}  // namespace Hands
