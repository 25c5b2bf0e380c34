#include "game/environment/obstacles/electric_shock.h"

#include "game/core/pooling/pooling_ext.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"

namespace Envirnoment {

namespace {

// Where a beam meets an enemy: its middle spine, else its own place.
engine::Vector3 SpinePosition(const Enemies::Enemy& enemy) {
  const Enemies::EnemyBody* body = enemy.Body();
  const Enemies::EnemyBone* spine = body != nullptr ? body->MiddleSpine() : nullptr;
  return spine != nullptr ? spine->Position() : enemy.GetTransform().Position();
}

FX::BeamFX* TakeBeam(const engine::assets::Template* source) {
  if (source == nullptr) return nullptr;
  FX::BeamFX* beam = Pooling::PoolingExt::Pool<FX::BeamFX>(*source);
  // A cleanup in progress takes a new beam back at once.
  return beam != nullptr && beam->IsCommissioned() ? beam : nullptr;
}

}  // namespace

bool ElectricShock::Fire(const engine::Transform& owner) {
  if (Used) return false;
  Used = true;
  if (TargetEnemies == nullptr || TargetEnemies->empty()) return false;
  const EnemyList& enemies = *TargetEnemies;
  _timer = _condition.Duration;
  if (engine::audio::AudioSource* sound = _sound.Get()) sound->Play();
  const engine::Vector3 start = _rayOrigin ? _rayOrigin->Position() : owner.Position();
  _beams.clear();
  _beams.reserve(enemies.size());
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    FX::BeamFX* beam = TakeBeam(_beamTemplate);
    if (beam != nullptr) beam->SetStart(start);
    _beams.emplace_back(beam);
  }
  // By index: the conditions' signals run other code, which must not move the walk.
  for (std::size_t i = 0; i < enemies.size(); ++i)
    if (Enemies::Enemy* enemy = enemies[i].Get()) enemy->ApplyCondition(_condition);
  running_ = true;
  return true;
}

bool ElectricShock::Step(float deltaTime) {
  if (!running_) return false;
  _timer -= deltaTime;
  if (_timer <= 0.0f) {
    Stop();
    return false;
  }
  const std::size_t count = TargetEnemies != nullptr ? TargetEnemies->size() : 0;
  for (std::size_t i = 0; i < count && i < _beams.size(); ++i) {
    FX::BeamFX* beam = _beams[i].Get();
    const Enemies::Enemy* enemy = (*TargetEnemies)[i].Get();
    if (beam != nullptr && enemy != nullptr) beam->SetEnd(SpinePosition(*enemy));
  }
  return true;
}

void ElectricShock::Stop() {
  running_ = false;
  for (const auto& ref : _beams)
    if (FX::BeamFX* beam = ref.Get(); beam != nullptr && beam->IsCommissioned())
      beam->Decommission();
  _beams.clear();
  if (engine::audio::AudioSource* sound = _sound.Get()) sound->Stop();
}

}  // namespace Envirnoment
