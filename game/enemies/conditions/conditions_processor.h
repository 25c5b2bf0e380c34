#pragma once

#include <cstddef>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/rx/reactive_property.h"
#include "engine/rx/subject.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/elements/contracts.h"
#include "game/enemies/elements/symbol.h"

namespace Enemies {

// The elemental conditions on one target: at most one per element, in order of first
// application. It merges re-applications (only the duration can grow), counts conditions down
// every frame, deals their damage over time, lets a newcomer remove the conditions it cannot
// coexist with, and kills the target when a fatal pair of elements meets on it. Every signal is
// delivered inside the call that caused it.
class ConditionsProcessor {
 public:
  // The elements of the game's content; a processor holds one condition per element at most.
  static constexpr std::size_t kUsualElements = 16;

  ConditionsProcessor() = default;
  explicit ConditionsProcessor(Data::Contracts::IDamagable& target) { SetTarget(&target); }

  Data::Contracts::IDamagable* Target() const noexcept { return _target.Get(); }
  void SetTarget(Data::Contracts::IDamagable* target);

  void ApplyCondition(const Data::Elements::Condition& condition);
  // Once per frame, with the frame's delta: durations first, then damage.
  void ProcessConditions(float deltaTime);
  bool HasCondition(const Data::Symbol* element) const;
  void RemoveCondition(const Data::Symbol* element);
  void RemoveAllConditions();
  // Room for a condition of every element the game has, made as the enemy wakes, so that the
  // first condition in a fight allocates nothing.
  void ReserveConditions() { _conditions.reserve(kUsualElements); }

  const std::vector<Data::Elements::Condition>& Conditions() const noexcept { return _conditions; }
  const std::vector<Data::SymbolPair>& FatalCombinations() const noexcept {
    return _fatalCombinations;
  }
  const std::vector<Data::SymbolPair>& IncompatibleCombinations() const noexcept {
    return _incompatibleCombinations;
  }

  engine::rx::Subject<Data::Elements::Condition> ConditionAdded;
  engine::rx::Subject<Data::Elements::Condition> ConditionUpdated;
  engine::rx::Subject<Data::Elements::Condition> ConditionRemoved;
  // True while at least one immobilizing condition is present.
  engine::rx::ReactiveProperty<bool> ImmobilizationState{false};

  static void Describe(engine::assets::TypeDescription<ConditionsProcessor>& d);

 private:
  void OnAdded(const Data::Elements::Condition& condition);
  void RemoveAt(std::size_t index);
  bool IsFatal(const Data::SymbolPair& pair) const;

  std::vector<Data::SymbolPair> _fatalCombinations;
  std::vector<Data::SymbolPair> _incompatibleCombinations;
  engine::Ref<Data::Contracts::IDamagable> _target;
  std::vector<Data::Elements::Condition> _conditions;
  bool _hasTarget = false;
  int _immobilizingEffects = 0;
};

}  // namespace Enemies
