#pragma once

#include <cstdint>

#include "engine/assets/enum_names.h"
#include "engine/core/trackable.h"
#include "game/enemies/elements/condition.h"

namespace engine {
class GameObject;
}

namespace Data::Contracts {

// What kind of victim a hit lands on; hands pick their damage by it.
enum class TargetType : std::int32_t { Creature = 0, Obstacle = 1, ProtectiveElement = 2 };

// A health pool.
class IHealth : public virtual engine::Trackable {
 public:
  virtual float MaxHealth() const = 0;
  virtual float CurrentHealth() const = 0;
  // The scene object that carries the health.
  virtual engine::GameObject* Root() const = 0;
};

// Everything a hand, an explosion or a beam can hit.
class IDamagable : public virtual engine::Trackable {
 public:
  // The health a hit ends up on: the identity of the victim (several bones, one enemy).
  virtual IHealth* Target() const = 0;
  virtual TargetType Type() const = 0;
  // Damage without an element: no multiplier applies.
  virtual void TakeDamage(float damage) = 0;
  // Elemental damage; implementers with damage settings multiply by them first.
  virtual void TakeDamage(float damage, const Data::Symbol* element) = 0;
  virtual void Kill() = 0;
  // Adds to the current health, with no upper cap.
  virtual void Heal(float healValue) = 0;
  // Implementers that cannot carry conditions ignore it.
  virtual void ApplyCondition(const Data::Elements::Condition& condition) = 0;
};

}  // namespace Data::Contracts

template <>
struct engine::assets::EnumNames<Data::Contracts::TargetType> {
  static constexpr EnumEntry<Data::Contracts::TargetType> kEntries[] = {
      {"Creature", Data::Contracts::TargetType::Creature},
      {"Obstacle", Data::Contracts::TargetType::Obstacle},
      {"ProtectiveElement", Data::Contracts::TargetType::ProtectiveElement}};
  static std::span<const EnumEntry<Data::Contracts::TargetType>> Entries() { return kEntries; }
};
