#pragma once

#include <string>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/tween/animation_curve.h"
#include "game/enemies/fx/enemy_fx.h"
#include "game/enemies/fx/shell_looks.h"

namespace Enemies::FX {

// The looks the body's gauges drive, from 0 (none) to 1 (full); playing one shows it full.
// Powers outside [0, 1] are taken as the nearer end.

// A glass shell: the shader value is 1 − power.
class GlassEnemyFX final : public PowerEnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<GlassEnemyFX>& d);
  void Play() override { SetPower(1.0f); }
  void Stop() override { SetPower(0.0f); }
  void SetPower(float power) override;
  void Warm() override { ShellRenderers::Warm(_renderers, _properties); }
  float Power() const noexcept { return _power; }

 private:
  std::string _shaderValueName = "_DissolveAmount";
  std::vector<engine::Ref<engine::render::Renderer>> _renderers;
  float _power = 0.0f;
  engine::render::MaterialPropertyBlock _properties;
};

// An ice shell like the glass one, and a block of ice that grows from nothing at
// `_powerForRock` to full size at 1.
class IceEnemyFX final : public PowerEnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<IceEnemyFX>& d);
  void Play() override { SetPower(1.0f); }
  void Stop() override { SetPower(0.0f); }
  void SetPower(float power) override;
  void Warm() override { ShellRenderers::Warm(_renderers, _properties); }

 private:
  std::string _shaderValueName = "_DissolveValue";
  std::vector<engine::Ref<engine::render::Renderer>> _renderers;
  engine::Ref<engine::GameObject> _iceRock;
  float _powerForRock = 0.8f;
  float _power = 0.0f;
  engine::render::MaterialPropertyBlock _properties;
};

// A liquid-metal shell whose shader value follows a curve of the power (1 − power unless
// authored otherwise).
class MetalLiquidEnemyFX final : public PowerEnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<MetalLiquidEnemyFX>& d);
  void Play() override { SetPower(1.0f); }
  void Stop() override { SetPower(0.0f); }
  void SetPower(float power) override;
  void Warm() override { ShellRenderers::Warm(_renderers, _properties); }

 private:
  std::vector<engine::Ref<engine::render::Renderer>> _renderers;
  std::string _shaderValueName = "_DissolveAmount";
  engine::tween::AnimationCurve _powerToValue = engine::tween::AnimationCurve::Linear(0, 1, 1, 0);
  float _power = 0.0f;
  engine::render::MaterialPropertyBlock _properties;
};

// Melting down into a puddle: the puddle (and this object) show while the power is above 0, the
// puddle as large as the power; a model melted past `_shadowOffPower` casts no shadow.
class MeltEnemyFX final : public PowerEnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<MeltEnemyFX>& d);
  void Play() override;
  void Stop() override;
  void SetPower(float power) override;

 private:
  engine::Ref<engine::render::Renderer> _mainRenderer;
  float _shadowOffPower = 0.85f;
  engine::Ref<engine::GameObject> _pool;
  bool _shadowsEnabled = true;
  engine::Vector3 _poolScale{1.0f};
};

// Swelling: the model's blend shape `_blendShapeIndex` takes 100 × power; the pump's particles
// show while it swells and stop once it is full.
class PumpEnemyFX final : public PowerEnemyFX {
 public:
  static void Describe(engine::assets::TypeDescription<PumpEnemyFX>& d);
  void Play() override;
  void Stop() override;
  void SetPower(float power) override;

 private:
  std::vector<engine::Ref<engine::render::SkinnedMeshRenderer>> _renderers;
  engine::Ref<engine::GameObject> _particles;
  int _blendShapeIndex = 1;
};

}  // namespace Enemies::FX
