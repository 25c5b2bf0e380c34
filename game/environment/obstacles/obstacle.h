#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/elements/contracts.h"

namespace Envirnoment {

// What every destructible prop of a level shares: a health that elemental hits scale by the
// prop's own multipliers, and one break when the health runs out (the haptic pulse, then
// `Break`). A broken prop ignores further damage; conditions never stick to props.
class Obstacle : public engine::Component,
                 public Data::Contracts::IHealth,
                 public Data::Contracts::IDamagable {
 public:
  // Content fields: "_maxHealth", "_damageSettings".
  static void Describe(engine::assets::TypeDescription<Obstacle>& d);

  float MaxHealth() const override { return _maxHealth; }
  float CurrentHealth() const override { return _currentHealth; }
  engine::GameObject* Root() const override { return &GetGameObject(); }

  Data::Contracts::IHealth* Target() const override { return const_cast<Obstacle*>(this); }
  Data::Contracts::TargetType Type() const override {
    return Data::Contracts::TargetType::Obstacle;
  }
  void TakeDamage(float damage) override;
  void TakeDamage(float damage, const Data::Symbol* element) override;
  void Kill() override { TakeDamage(_currentHealth); }
  void Heal(float healValue) override { _currentHealth += healValue; }
  void ApplyCondition(const Data::Elements::Condition&) override {}

  bool IsBroken() const noexcept { return _isBroken; }

 protected:
  void Awake() override { _currentHealth = _maxHealth; }
  virtual void Break() = 0;

  // How far a fade that began at `start` (update-system time) has come, 0 to 1 and beyond. A
  // duration of 0 or less jumps to the end; the first such fade of this prop logs a warning
  // naming `field`.
  float FadeProgress(float start, float duration, const char* field);

  float _maxHealth = 10.0f;
  Data::Elements::DamageSettings _damageSettings;
  float _currentHealth = 0.0f;
  bool _isBroken = false;

 private:
  bool _zeroFadeLogged = false;
};

}  // namespace Envirnoment
