/*
 * Plays the fetch animation on taps and on hub events. The hub subscriptions are made in Awake and
 * don't depend on control being on; the tap subscription is held in `_events` and replaced or
 * dropped by ToggleControl.
 */
#include "game/hands/control/switch_hand.h"

#include "game/core/hub/hub.h"
#include "game/progression/player_profile.h"

namespace Hands {

void SwitchHand::Describe(engine::assets::TypeDescription<SwitchHand>& d) {
  d.Inherit<HandController>()
      .Field("_handInput", &SwitchHand::_handInput)
      .Field("_animator", &SwitchHand::_animator);
}

void SwitchHand::Awake() {
  // The tutorial flag is read once, here; a later change to it doesn't alter the subscriptions
  // made in Awake.
  if (!Profile::PlayerProfile::TurorialPassed())
    BindToLifetime(Data::Hub::TutorGetWeapon.Subscribe([this] { PlayGetWeapon(); }));
  BindToLifetime(Data::Hub::GetWeapon.Subscribe([this] { PlayGetWeapon(); }));
}

void SwitchHand::OnDestroy() {
  _events.Dispose();
}

void SwitchHand::ToggleControl(bool state) {
  if (state == _controlEnabled) return;
  _controlEnabled = state;
  _events.Dispose();
  if (!state) return;
  _events = engine::CompositeDisposable();
  if (UI::Control::HandInput* input = _handInput.Get()) {
    _events.Add(input->Click.Subscribe([this](const engine::Vector2&) {
      Data::Hub::SwitchHand.OnNext();
      PlayGetWeapon();
    }));
  }
}

void SwitchHand::PlayGetWeapon() {
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetTrigger(kGetWeaponTrigger);
}

}  // namespace Hands
