#pragma once

#include <optional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/subscription.h"
#include "game/hands/control/hand_controller.h"
#include "game/hands/input/hand_input.h"

namespace Hands {

// The left hand: while control is on, every quick tap on its area fires the hub's `SwitchHand`
// (the player then brings up the next right hand) and plays the left hand's fetch animation
// ("GetWeapon"); there is no cool-down. The hub's `GetWeapon`, and `TutorGetWeapon` until the
// tutorial is passed, play the same animation. It has no hand id and wears no skin.
class SwitchHand final : public HandController {
 public:
  static constexpr const char* kGetWeaponTrigger = "GetWeapon";

  static void Describe(engine::assets::TypeDescription<SwitchHand>& d);

  std::optional<std::string> HandId() const override { return std::nullopt; }
  using HandController::SetHandSkin;
  void SetHandSkin(const Skins::HandSkinConfig*) override {}
  void ToggleControl(bool state) override;
  void ResetAim() override {}

  bool ControlEnabled() const noexcept { return _controlEnabled; }
  // The area whose taps switch the hand.
  const UI::Control::HandInput* SwitchArea() const { return _handInput.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayGetWeapon();

  engine::Ref<UI::Control::HandInput> _handInput;
  engine::Ref<engine::anim::Animator> _animator;
  bool _controlEnabled = false;
  engine::CompositeDisposable _events;
};

}  // namespace Hands
