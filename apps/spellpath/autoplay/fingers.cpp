#include "apps/spellpath/autoplay/fingers.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace Autoplay {

void Fingers::Press(int finger, engine::Vector2 at) {
  State& state = Of(finger);
  if (state.down) Lift(finger);
  engine::input::InputSystem::For(world_).PressFinger(finger, at);
  state = State{true, at, 0};
}

void Fingers::Move(int finger, engine::Vector2 to) {
  State& state = Of(finger);
  if (!state.down || state.at == to) return;
  engine::input::InputSystem::For(world_).MoveFinger(finger, to);
  state.at = to;
}

void Fingers::Lift(int finger) {
  State& state = Of(finger);
  if (!state.down) return;
  engine::input::InputSystem::For(world_).LiftFinger(finger);
  state.down = false;
  state.liftIn = 0;
}

void Fingers::LiftAll() {
  for (int finger = 0; finger < kCount; ++finger)
    Lift(finger);
}

void Fingers::Tap(int finger, engine::Vector2 at, int frames) {
  Press(finger, at);
  Of(finger).liftIn = std::max(frames, 1);
}

void Fingers::BeforeFrame() {
  for (int finger = 0; finger < kCount; ++finger) {
    State& state = Of(finger);
    if (state.liftIn > 0 && --state.liftIn == 0) Lift(finger);
  }
}

}  // namespace Autoplay
