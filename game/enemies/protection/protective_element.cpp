#include "game/enemies/protection/protective_element.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/services/haptics.h"
#include "game/core/audio/audio_event_ext.h"
#include "game/core/update/update_system.h"

namespace Enemies::Protection {

using UpdateSys::UpdateSystem;

void ProtectiveElement::Describe(engine::assets::TypeDescription<ProtectiveElement>& d) {
  d.Field("_maxHealth", &ProtectiveElement::_maxHealth)
      .Field("_damageSettings", &ProtectiveElement::_damageSettings)
      .Field("_shards", &ProtectiveElement::_shards)
      .Field("_gradualBreaking", &ProtectiveElement::_gradualBreaking)
      .Field("_pushForce", &ProtectiveElement::_pushForce)
      .Field("_fadeoutDelay", &ProtectiveElement::_fadeoutDelay)
      .Field("_fadeoutDuration", &ProtectiveElement::_fadeoutDuration)
      .Field("_breakSound", &ProtectiveElement::_breakSound);
}

void ProtectiveElement::Awake() {
  _currentHealth = _maxHealth;
  _hasSound = _breakSound != nullptr;
  if (!(_maxHealth > 0.0f)) {
    engine::Log::Warning("ProtectiveElement:: \"" + GetGameObject().Path() +
                         "\" has a _maxHealth of 0 or less; it breaks at its first hit.");
  }
}

Data::Contracts::IHealth* ProtectiveElement::Target() const {
  return const_cast<ProtectiveElement*>(this);
}

Data::Contracts::TargetType ProtectiveElement::Type() const {
  return Data::Contracts::TargetType::ProtectiveElement;
}

void ProtectiveElement::TakeDamage(float damage, const Data::Symbol* element) {
  TakeDamage(_damageSettings.GetMultiplier(element) * damage);
}

void ProtectiveElement::Kill() {
  TakeDamage(_currentHealth);
}

void ProtectiveElement::Heal(float healValue) {
  _currentHealth += healValue;
}

void ProtectiveElement::TakeDamage(float damage) {
  if (!isAlive_) return;
  _currentHealth = std::clamp(_currentHealth - damage, 0.0f, std::max(_maxHealth, 0.0f));
  if (_gradualBreaking) BreakOffPieces();
  if (_currentHealth <= 0.0f) {
    isAlive_ = false;
    Break();
  }
}

void ProtectiveElement::BreakOffPieces() {
  const int count = static_cast<int>(_shards.size());
  if (count == 0) return;
  // As many pieces stay as the health's share of the whole, rounded up; without any health to
  // share (a maximum of 0) none stay.
  const int remaining = _maxHealth > 0.0f && _currentHealth > 0.0f
                            ? static_cast<int>(std::ceil((_currentHealth / _maxHealth) /
                                                         (1.0f / static_cast<float>(count))))
                            : 0;
  if (_nextShard >= count - remaining) return;
  engine::services::Haptics::MediumPulse();
  for (; _nextShard < count - remaining; ++_nextShard) {
    if (_hasSound) Audio::AudioEventExt::PoolPlay(_breakSound);
    if (ProtectiveElementShard* shard = _shards[static_cast<std::size_t>(_nextShard)].Get())
      FlyOff(*shard);
  }
}

void ProtectiveElement::FlyOff(ProtectiveElementShard& shard) const {
  // Off the armour and onto the root of the same scene: the level's pieces go with the level.
  shard.GetTransform().SetParent(nullptr);
  shard.TogglePhysics(true);
  shard.AddForce(engine::Axis::Up * _pushForce, engine::physics::ForceMode::Impulse);
}

void ProtectiveElement::Break() {
  if (!_gradualBreaking) {
    if (_hasSound) Audio::AudioEventExt::PoolPlay(_breakSound);
    for (; _nextShard < static_cast<int>(_shards.size()); ++_nextShard)
      if (ProtectiveElementShard* shard = _shards[static_cast<std::size_t>(_nextShard)].Get())
        FlyOff(*shard);
    StartFade();
    engine::services::Haptics::MediumPulse();
  } else {
    StartFade();
  }
  GetGameObject().SetActive(false);
}

void ProtectiveElement::StartFade() {
  _fadeoutTimer = _fadeoutDelay;
  _startScale = engine::Vector3(1.0f);
  _fadeoutStartTime = UpdateSystem::TimeTotal() + _fadeoutDelay;
  UpdateSystem::StartUpdate(*this);
}

float ProtectiveElement::FadeProgress() const {
  const float since = UpdateSystem::TimeTotal() - _fadeoutStartTime;
  if (_fadeoutDuration > 0.0f) return since / _fadeoutDuration;
  return since >= 0.0f ? 1.0f : 0.0f;
}

void ProtectiveElement::OnSystemUpdate(float deltaTime) {
  if (_fadeoutTimer >= 0.0f) _fadeoutTimer -= deltaTime;
  if (!(_fadeoutDuration > 0.0f) && !durationWarned_) {
    durationWarned_ = true;
    engine::Log::Warning("ProtectiveElement:: \"" + GetGameObject().Path() +
                         "\" has a _fadeoutDuration of 0 or less; its pieces vanish at once "
                         "after the delay.");
  }
  const float t = FadeProgress();
  if (t >= 1.0f) {
    for (const auto& ref : _shards)
      if (ProtectiveElementShard* shard = ref.Get()) shard->GetGameObject().SetActive(false);
    UpdateSystem::StopUpdate(*this);
    return;
  }
  const engine::Vector3 scale = _startScale * (1.0f - std::clamp(t, 0.0f, 1.0f));
  for (const auto& ref : _shards)
    if (ProtectiveElementShard* shard = ref.Get()) shard->GetTransform().SetLocalScale(scale);
}

}  // namespace Enemies::Protection
