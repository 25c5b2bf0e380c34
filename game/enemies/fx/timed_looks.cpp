#include "game/enemies/fx/timed_looks.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "game/core/pooling/pooling_ext.h"
#include "game/core/update/update_system.h"
#include "game/environment/fx/particle_fx.h"

namespace Enemies::FX {

using UpdateSys::UpdateSystem;

namespace {
// A puddle lies only on ground as flat as the engine tells vectors apart.
constexpr float kFlatTolerance = 1e-5f;
constexpr float kPuddleLift = 0.01f;
}  // namespace

void DissolveEnemyFX::Describe(engine::assets::TypeDescription<DissolveEnemyFX>& d) {
  d.Field("_renderer", &DissolveEnemyFX::_renderer)
      .Field("_dissolveMaterial", &DissolveEnemyFX::_dissolveMaterial)
      .Field("_shaderValueName", &DissolveEnemyFX::_shaderValueName)
      .Field("_duration", &DissolveEnemyFX::_duration);
}

void DissolveEnemyFX::Play() {
  if (engine::render::Renderer* r = _renderer.Get()) {
    if (_dissolveMaterial != nullptr) r->SetSharedMaterial(_dissolveMaterial);
  }
  _timeStart = engine::Time::GameTime();
  UpdateSystem::StartUpdate(*this);
}

void DissolveEnemyFX::Stop() {
  UpdateSystem::StopUpdate(*this);
}

float DissolveEnemyFX::Progress() const {
  if (_duration > 0.0f)
    return std::clamp((engine::Time::GameTime() - _timeStart) / _duration, 0.0f, 1.0f);
  return 1.0f;
}

void DissolveEnemyFX::OnSystemUpdate(float) {
  engine::render::Renderer* r = _renderer.Get();
  if (r == nullptr) return;
  if (!(_duration > 0.0f) && !durationWarned_) {
    durationWarned_ = true;
    engine::Log::Warning("DissolveEnemyFX:: \"" + GetGameObject().Path() +
                         "\" has a _duration of 0 or less; the enemy vanishes at once.");
  }
  // The renderer's other values (a hit's glow) stay as they are.
  r->GetPropertyBlock(_properties);
  _properties.SetFloat(_shaderValueName, Progress());
  r->SetPropertyBlock(_properties);
}

void ElectricityEnemyFX::Describe(engine::assets::TypeDescription<ElectricityEnemyFX>& d) {
  d.Field("_renderer", &ElectricityEnemyFX::_renderer)
      .Field("_loopDuration", &ElectricityEnemyFX::_loopDuration)
      .Field("_animator", &ElectricityEnemyFX::_animator)
      .Field("_animatorParameter", &ElectricityEnemyFX::_animatorParameter);
}

void ElectricityEnemyFX::Play() {
  if (engine::render::Renderer* r = _renderer.Get()) r->SetEnabled(true);
  _timer = _loopDuration;
  SetAnimatorFlag(_animator, _animatorParameter, true);
  UpdateSystem::StartUpdate(*this);
}

void ElectricityEnemyFX::Stop() {
  if (engine::render::Renderer* r = _renderer.Get()) r->SetEnabled(false);
  SetAnimatorFlag(_animator, _animatorParameter, false);
  UpdateSystem::StopUpdate(*this);
}

void ElectricityEnemyFX::OnDisable() {
  UpdateSystem::StopUpdate(*this);
}

void ElectricityEnemyFX::OnSystemUpdate(float deltaTime) {
  _timer -= deltaTime;
  if (_timer > 0.0f) return;
  if (engine::render::Renderer* r = _renderer.Get()) r->SetEnabled(!r->Enabled());
  _timer = _loopDuration;
}

void WaterEnemyFX::Describe(engine::assets::TypeDescription<WaterEnemyFX>& d) {
  d.Field("_renderer", &WaterEnemyFX::_renderer)
      .Field("_waterPoolFX", &WaterEnemyFX::_waterPoolFX)
      .Field("_delay", &WaterEnemyFX::_delay)
      .Field("_groundLayers", &WaterEnemyFX::_groundLayers)
      .Field("_maxDistance", &WaterEnemyFX::_maxDistance)
      .Field("_raycastOffset", &WaterEnemyFX::_raycastOffset);
}

void WaterEnemyFX::Play() {
  if (engine::render::Renderer* r = _renderer.Get()) r->GetGameObject().SetActive(true);
  _timer = _delay;
  TrySpawnPuddle();
  UpdateSystem::StartUpdate(*this);
}

void WaterEnemyFX::Stop() {
  if (engine::render::Renderer* r = _renderer.Get()) r->GetGameObject().SetActive(false);
  UpdateSystem::StopUpdate(*this);
}

void WaterEnemyFX::OnDisable() {
  UpdateSystem::StopUpdate(*this);
}

void WaterEnemyFX::OnSystemUpdate(float deltaTime) {
  if (_timer <= 0.0f) {
    _timer = _delay;
    TrySpawnPuddle();
  }
  _timer -= deltaTime;
}

void WaterEnemyFX::TrySpawnPuddle() {
  const engine::Ray down{GetTransform().Position() + _raycastOffset, -engine::Axis::Up};
  const auto hit =
      engine::physics::Physics::Raycast(down, _raycastOffset.y + _maxDistance, _groundLayers);
  if (!hit || glm::length(hit->normal - engine::Axis::Up) >= kFlatTolerance) return;
  if (_waterPoolFX == nullptr) return;
  ::FX::ParticleFX* puddle = Pooling::PoolingExt::Pool<::FX::ParticleFX>(*_waterPoolFX);
  if (puddle == nullptr) return;
  puddle->SetPosition(hit->point + engine::Axis::Up * kPuddleLift);
  puddle->Play();
}

}  // namespace Enemies::FX
