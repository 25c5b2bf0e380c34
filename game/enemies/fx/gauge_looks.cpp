/*
 * Turns a gauge value into what the player sees on the enemy's body. Each look clamps the power
 * first, then writes it out as a shader value, a scale or a blend shape weight. Glass, ice and
 * liquid metal pass their renderers to the shared shell helper, while melt and pump switch their
 * own object as well. Every call sets the look from the given power alone, so a gauge may rise,
 * fall or jump without passing through the values between.
 */
#include "game/enemies/fx/gauge_looks.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/enemies/fx/shell_looks.h"

namespace Enemies::FX {

namespace {
float Clamped(float power) {
  return std::clamp(power, 0.0f, 1.0f);
}
}  // namespace

void GlassEnemyFX::Describe(engine::assets::TypeDescription<GlassEnemyFX>& d) {
  d.Field("_shaderValueName", &GlassEnemyFX::_shaderValueName)
      .Field("_renderers", &GlassEnemyFX::_renderers);
}

void GlassEnemyFX::SetPower(float power) {
  _power = Clamped(power);
  // Zero hides the shell instead of drawing it with a shader value of 1; above zero, a power of
  // 0.25 gives 0.75 and full power gives 0.
  if (_power <= 0.0f) return ShellRenderers::Hide(_renderers);
  ShellRenderers::Show(_renderers, _properties, _shaderValueName, 1.0f - _power);
}

void IceEnemyFX::Describe(engine::assets::TypeDescription<IceEnemyFX>& d) {
  d.Field("_shaderValueName", &IceEnemyFX::_shaderValueName)
      .Field("_renderers", &IceEnemyFX::_renderers)
      .Field("_iceRock", &IceEnemyFX::_iceRock)
      .Field("_powerForRock", &IceEnemyFX::_powerForRock);
}

void IceEnemyFX::SetPower(float power) {
  _power = Clamped(power);
  engine::GameObject* rock = _iceRock.Get();
  if (_power <= 0.0f) {
    ShellRenderers::Hide(_renderers);
    // The rock is an object apart from the shell's renderers, so hiding those does not hide it.
    if (rock != nullptr) rock->SetActive(false);
    return;
  }
  ShellRenderers::Show(_renderers, _properties, _shaderValueName, 1.0f - _power);
  if (rock == nullptr) return;
  if (_power < _powerForRock) {
    rock->SetActive(false);
    return;
  }
  // Rescales the part of the gauge above the threshold to 0..1: with a threshold of 0.8, a power
  // of 0.9 gives 0.1 / 0.2, half size. A threshold of 1 would divide by zero, so there the rock
  // appears at full size as soon as it shows.
  const float size = _powerForRock < 1.0f
                         ? std::clamp((_power - _powerForRock) / (1.0f - _powerForRock), 0.0f, 1.0f)
                         : 1.0f;
  rock->SetActive(true);
  rock->GetTransform().SetLocalScale(engine::Vector3(size));
}

void MetalLiquidEnemyFX::Describe(engine::assets::TypeDescription<MetalLiquidEnemyFX>& d) {
  d.Field("_renderers", &MetalLiquidEnemyFX::_renderers)
      .Field("_shaderValueName", &MetalLiquidEnemyFX::_shaderValueName)
      .Field("_powerToValue", &MetalLiquidEnemyFX::_powerToValue);
}

void MetalLiquidEnemyFX::SetPower(float power) {
  _power = Clamped(power);
  if (_power <= 0.0f) return ShellRenderers::Hide(_renderers);
  // The curve is read only for powers above 0 and up to 1, so its value at 0 has no effect. The
  // default line turns 0.25 into 0.75.
  ShellRenderers::Show(_renderers, _properties, _shaderValueName, _powerToValue.Evaluate(_power));
}

void MeltEnemyFX::Describe(engine::assets::TypeDescription<MeltEnemyFX>& d) {
  d.Field("_mainRenderer", &MeltEnemyFX::_mainRenderer)
      .Field("_shadowOffPower", &MeltEnemyFX::_shadowOffPower)
      .Field("_pool", &MeltEnemyFX::_pool)
      .Field("_poolScale", &MeltEnemyFX::_poolScale);
}

void MeltEnemyFX::Play() {
  EnemyFX::Play();
  SetPower(1.0f);
}

void MeltEnemyFX::Stop() {
  EnemyFX::Stop();
  // Power 0 also hides the puddle and gives the model its shadow back, which switching off this
  // object alone would not do.
  SetPower(0.0f);
}

void MeltEnemyFX::SetPower(float power) {
  const float p = Clamped(power);
  if (engine::render::Renderer* model = _mainRenderer.Get()) {
    // `_shadowsEnabled` remembers the last mode sent, so the renderer is told only when the power
    // crosses the threshold, not on each gauge change. The threshold itself counts as melted.
    if (p >= _shadowOffPower && _shadowsEnabled) {
      _shadowsEnabled = false;
      model->SetShadowCasting(engine::render::ShadowCastingMode::Off);
    } else if (p < _shadowOffPower && !_shadowsEnabled) {
      _shadowsEnabled = true;
      model->SetShadowCasting(engine::render::ShadowCastingMode::On);
    }
  }
  const bool shows = p > 0.0f;
  if (engine::GameObject* puddle = _pool.Get()) {
    puddle->SetActive(shows);
    // `_poolScale` is the puddle's size at full power; at 0.5 each axis is half of it.
    puddle->GetTransform().SetLocalScale(_poolScale * p);
  }
  GetGameObject().SetActive(shows);
}

void PumpEnemyFX::Describe(engine::assets::TypeDescription<PumpEnemyFX>& d) {
  d.Field("_renderers", &PumpEnemyFX::_renderers)
      .Field("_particles", &PumpEnemyFX::_particles)
      .Field("_blendShapeIndex", &PumpEnemyFX::_blendShapeIndex);
}

void PumpEnemyFX::Play() {
  EnemyFX::Play();
  SetPower(1.0f);
}

void PumpEnemyFX::Stop() {
  EnemyFX::Stop();
  SetPower(0.0f);
}

void PumpEnemyFX::SetPower(float power) {
  // Blend shape weights run from 0 to 100 here, so a power of 0.4 becomes 40.
  const float p = Clamped(power) * 100.0f;
  GetGameObject().SetActive(p > 0.0f);
  if (engine::GameObject* particles = _particles.Get())
    particles->SetActive(p > 0.0f && p < 100.0f);
  // Runs at zero too: the weight stays on the model's renderers, so it has to be written back to 0
  // for the swelling to go away.
  for (const auto& ref : _renderers)
    if (engine::render::SkinnedMeshRenderer* r = ref.Get())
      r->SetBlendShapeWeight(_blendShapeIndex, p);
}

}  // namespace Enemies::FX
