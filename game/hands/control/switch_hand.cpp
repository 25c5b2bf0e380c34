#include "game/hands/control/switch_hand.h"

#include "game/core/hub/hub.h"
#include "game/hands/control/taps.h"
#include "game/progression/player_profile.h"

namespace Hands {

void SwitchHand::Describe(engine::assets::TypeDescription<SwitchHand>& d) {
  d.Inherit<HandController>()
      .Field("_handInput", &SwitchHand::_handInput)
      .Field("_animator", &SwitchHand::_animator);
}

void SwitchHand::Awake() {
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
  UI::Control::HandInput* input = state ? _handInput.Get() : nullptr;
  ListenToTaps(_events, input != nullptr ? &input->Click : nullptr, [this](engine::Vector2) {
    Data::Hub::SwitchHand.OnNext();
    PlayGetWeapon();
  });
}

void SwitchHand::PlayGetWeapon() {
  if (engine::anim::Animator* animator = _animator.Get()) animator->SetTrigger(kGetWeaponTrigger);
}

}  // namespace Hands
