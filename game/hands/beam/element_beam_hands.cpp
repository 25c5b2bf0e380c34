/*
 * Six beams that differ in what they do to an enemy they hit. Each takes a typed view of its
 * configuration in Awake, after the base has woken, and uses it in OnHitEnemy, which the beam
 * calls once its damage is dealt. Five add a power that builds up over time; the dark one compares
 * health with a threshold. Without a view the override does nothing, and the ordinary damage and
 * push go on.
 */
#include "game/hands/beam/element_beam_hands.h"

namespace Hands {

using namespace Data::Hands;

namespace {

// Casting a pointer gives null on a mismatch, where casting a reference would throw. A class
// derived from `C` passes too.
template <class C>
bool Is(const HandConfig& config) {
  return dynamic_cast<const C*>(&config) != nullptr;
}

}  // namespace

bool BlackHoleHand::TakesConfig(const HandConfig& config) const {
  return Is<BlackHoleHandConfig>(config);
}
void BlackHoleHand::Awake() {
  BeamHand::Awake();
  _blackHoleHandConfig = ViewConfig<BlackHoleHandConfig>();
}
void BlackHoleHand::OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) {
  // A speed of 0.5 per second and a step of 0.02 add 0.01.
  if (_blackHoleHandConfig != nullptr)
    enemy.AddBlackHolePower(_blackHoleHandConfig->BlackHoleExpandSpeed() * deltaTime);
}

bool DarkHand::TakesConfig(const HandConfig& config) const {
  return Is<DarkHandConfig>(config);
}
void DarkHand::Awake() {
  BeamHand::Awake();
  _darkHandConfig = ViewConfig<DarkHandConfig>();
}
void DarkHand::OnHitEnemy(Enemies::Enemy& enemy, float) {
  // Once is enough: a dissolving body is not started over on every step the beam stays on it.
  if (_darkHandConfig == nullptr || enemy.IsDissolved()) return;
  // A threshold of 0.25 dissolves at 25 health of 100 but not at 26.
  if (_darkHandConfig->HealthToDissolve() >= HealthRatio(enemy)) enemy.Dissolve();
}

bool GlassHand::TakesConfig(const HandConfig& config) const {
  return Is<GlassHandConfig>(config);
}
void GlassHand::Awake() {
  BeamHand::Awake();
  _glassLiquidHandConfig = ViewConfig<GlassHandConfig>();
}
void GlassHand::OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) {
  if (_glassLiquidHandConfig != nullptr)
    enemy.AddGlassPower(_glassLiquidHandConfig->GlassPerSecond() * deltaTime);
}

bool IceHand::TakesConfig(const HandConfig& config) const {
  return Is<IceHandConfig>(config);
}
void IceHand::Awake() {
  BeamHand::Awake();
  _iceLiquidHandConfig = ViewConfig<IceHandConfig>();
}
// Reached only when the ray's first hit belongs to an enemy, so a beam blocked by something else
// adds no ice in that step.
void IceHand::OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) {
  if (_iceLiquidHandConfig != nullptr)
    enemy.AddIcePower(_iceLiquidHandConfig->IcePerSecond() * deltaTime);
}

bool MeltHand::TakesConfig(const HandConfig& config) const {
  return Is<MeltHandConfig>(config);
}
void MeltHand::Awake() {
  BeamHand::Awake();
  _meltLiquidHandConfig = ViewConfig<MeltHandConfig>();
}
void MeltHand::OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) {
  if (_meltLiquidHandConfig != nullptr)
    enemy.AddMeltPower(_meltLiquidHandConfig->MeltPerSecond() * deltaTime);
}

bool MetalLiquidHand::TakesConfig(const HandConfig& config) const {
  return Is<MetalLiquidHandConfig>(config);
}
void MetalLiquidHand::Awake() {
  BeamHand::Awake();
  // Null for a configuration of another kind, whose shared damage values still apply through the
  // base.
  _metalLiquidHandConfig = ViewConfig<MetalLiquidHandConfig>();
}
void MetalLiquidHand::OnHitEnemy(Enemies::Enemy& enemy, float deltaTime) {
  if (_metalLiquidHandConfig != nullptr)
    enemy.AddMetallicPower(_metalLiquidHandConfig->MetalPerSecond() * deltaTime);
}

}  // namespace Hands
