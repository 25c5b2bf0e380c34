#pragma once

#include "engine/assets/describe.h"
#include "game/hands/config/continuous_hand_config.h"

namespace Data::Hands {

// Continuous single-ray hands: beams, the magic wand, the laser bunnies.
class BeamHandConfig : public ContinuousHandConfig {
 public:
  BeamHandConfig() : ContinuousHandConfig(1500.0f) {}
  static void Describe(engine::assets::TypeDescription<BeamHandConfig>& d);
};

// Beams that build up a power in the enemy they hold, at a rate per second.
class BlackHoleHandConfig final : public BeamHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<BlackHoleHandConfig>& d);
  float BlackHoleExpandSpeed() const noexcept { return _blackHoleExpandSpeed; }

 private:
  float _blackHoleExpandSpeed = 0.5f;
};

class GlassHandConfig final : public BeamHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<GlassHandConfig>& d);
  float GlassPerSecond() const noexcept { return _glassPerSecond; }

 private:
  float _glassPerSecond = 0.3f;
};

class IceHandConfig final : public BeamHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<IceHandConfig>& d);
  float IcePerSecond() const noexcept { return _icePerSecond; }

 private:
  float _icePerSecond = 0.3f;
};

class MeltHandConfig final : public BeamHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<MeltHandConfig>& d);
  float MeltPerSecond() const noexcept { return _meltPerSecond; }

 private:
  float _meltPerSecond = 0.3f;
};

class MetalLiquidHandConfig final : public BeamHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<MetalLiquidHandConfig>& d);
  float MetalPerSecond() const noexcept { return _metalPerSecond; }

 private:
  float _metalPerSecond = 0.3f;
};

// The dark beam dissolves an enemy once its health ratio (current / maximum) is at or below
// `HealthToDissolve`.
class DarkHandConfig final : public BeamHandConfig {
 public:
  static void Describe(engine::assets::TypeDescription<DarkHandConfig>& d);
  float HealthToDissolve() const noexcept { return _healthToDissolve; }

 private:
  float _healthToDissolve = 0.25f;
};

}  // namespace Data::Hands
