#pragma once

namespace engine::services {

// Vibration feedback. The game's vibration setting drives the global disabled flag; a pulse
// while disabled does nothing. Without a vibrating device (headless, desktop) pulses are counted,
// so tests can see them.
class Haptics {
 public:
  static void MediumPulse();
  static bool Disabled();
  static void SetDisabled(bool disabled);
  // Pulses played since the last reset.
  static int PulseCount();
  static void ResetPulseCount();
};

}  // namespace engine::services
