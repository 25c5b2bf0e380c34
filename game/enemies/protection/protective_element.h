#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/protection/protective_element_contract.h"
#include "game/enemies/protection/protective_element_shard.h"

namespace Enemies::Protection {

// An armour piece worn right on one enemy bone (a direct child of it). While it stands it takes
// that bone's hits with its own multipliers, and the bone lets no condition, muscle hit or shard
// throw-off through. It is made of pieces that fly off in list order as its health drops (or all
// together when it breaks, if it does not break gradually); the loose pieces stay where they fell
// in the level's scene, shrink away after `_fadeoutDelay` over `_fadeoutDuration` and are then
// hidden. The fade runs on the frame pass, which keeps calling the armour although its own object
// is switched off once it breaks.
//
// Content that cannot work is mended, each logged once: a `_maxHealth` of 0 or less breaks the
// armour at its first hit; a `_fadeoutDuration` of 0 or less hides the pieces as soon as the delay
// is over. The validator rejects both.
class ProtectiveElement : public engine::Component,
                          public IProtectiveElement,
                          public UpdateSys::IUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<ProtectiveElement>& d);

  float MaxHealth() const override { return _maxHealth; }
  float CurrentHealth() const override { return _currentHealth; }
  engine::GameObject* Root() const override { return &GetGameObject(); }
  Data::Contracts::IHealth* Target() const override;
  Data::Contracts::TargetType Type() const override;
  void TakeDamage(float damage) override;
  void TakeDamage(float damage, const Data::Symbol* element) override;
  void Kill() override;
  // Raises the health without a cap; a broken armour stays broken.
  void Heal(float healValue) override;
  // Armour carries no conditions.
  void ApplyCondition(const Data::Elements::Condition&) override {}
  void OnSystemUpdate(float deltaTime) override;

  bool IsAlive() const override { return isAlive_; }
  int PiecesLeft() const noexcept { return static_cast<int>(_shards.size()) - _nextShard; }
  const std::vector<engine::Ref<ProtectiveElementShard>>& Shards() const noexcept {
    return _shards;
  }
  float FadeoutDuration() const noexcept { return _fadeoutDuration; }

 protected:
  void Awake() override;
  virtual void Break();

 private:
  void BreakOffPieces();
  void FlyOff(ProtectiveElementShard& shard) const;
  void StartFade();
  float FadeProgress() const;

  float _maxHealth = 50.0f;
  Data::Elements::DamageSettings _damageSettings;
  std::vector<engine::Ref<ProtectiveElementShard>> _shards;
  bool _gradualBreaking = true;
  float _pushForce = 5.0f;
  float _fadeoutDelay = 0.8f;
  float _fadeoutDuration = 0.5f;
  const Audio::AudioEvent* _breakSound = nullptr;

  bool isAlive_ = true;
  float _currentHealth = 0.0f;
  float _fadeoutTimer = 0.0f;
  float _fadeoutStartTime = 0.0f;
  engine::Vector3 _startScale{1.0f};
  int _nextShard = 0;
  bool _hasSound = false;
  bool durationWarned_ = false;
};

}  // namespace Enemies::Protection
