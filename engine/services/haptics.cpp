/*
 * Keeps the disabled flag and the pulse count in one shared state, built on first use. Turning
 * pulses off leaves the count as it is.
 */
#include "engine/services/haptics.h"

namespace engine::services {

namespace {
struct HapticsState {
  bool disabled = false;
  int pulses = 0;
};

HapticsState& State() {
  static HapticsState state;
  return state;
}
}  // namespace

void Haptics::MediumPulse() {
  if (!State().disabled) ++State().pulses;
}

bool Haptics::Disabled() {
  return State().disabled;
}

void Haptics::SetDisabled(bool disabled) {
  State().disabled = disabled;
}

int Haptics::PulseCount() {
  return State().pulses;
}

void Haptics::ResetPulseCount() {
  State().pulses = 0;
}

}  // namespace engine::services
