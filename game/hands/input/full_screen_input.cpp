/*
 * Merges the taps of several touch areas into one stream, skipping empty slots, through
 * subscriptions bound to this component's lifetime.
 */
#include "game/hands/input/full_screen_input.h"

namespace UI::Control {

void FullScreenInput::Describe(engine::assets::TypeDescription<FullScreenInput>& d) {
  d.Field("_inputs", &FullScreenInput::_inputs);
}

void FullScreenInput::Awake() {
  for (const engine::Ref<HandInput>& input : _inputs) {
    if (!input) continue;
    BindToLifetime(input->Click.Subscribe([this](const engine::Vector2& at) { Click.OnNext(at); }));
  }
}

}  // namespace UI::Control
