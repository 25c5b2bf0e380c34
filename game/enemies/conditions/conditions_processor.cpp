/*
 * Keeps a target's list of elemental conditions and turns changes to it into signals, damage and
 * kills. A new element goes from ApplyCondition to OnAdded, which settles immobilization,
 * cancellations and fatal pairs in that order before it announces the newcomer. Removals end in
 * RemoveAt, which keeps the immobilizing count in step with the list. Handlers run inside these
 * calls and may change the list, so the per-frame loops re-read its size.
 */
#include "game/enemies/conditions/conditions_processor.h"

namespace Enemies {

using Data::Symbol;
using Data::Elements::Condition;

void ConditionsProcessor::Describe(engine::assets::TypeDescription<ConditionsProcessor>& d) {
  d.Field("_fatalCombinations", &ConditionsProcessor::_fatalCombinations)
      .Field("_incompatibleCombinations", &ConditionsProcessor::_incompatibleCombinations);
}

void ConditionsProcessor::SetTarget(Data::Contracts::IDamagable* target) {
  _target = target;
  _hasTarget = target != nullptr;
}

void ConditionsProcessor::ApplyCondition(const Condition& condition) {
  for (Condition& present : _conditions) {
    // A match keeps its first damage rate and immobilizing flag, so the immobilizing count needs
    // no change. With 3 s left, a new 5 s gives 5 s and a new 2 s leaves 3 s.
    if (!Symbol::Equals(present.Element, condition.Element)) continue;
    // A re-application only ever extends the condition.
    if (condition.Duration > present.Duration) present.Duration = condition.Duration;
    // A copy: an observer may change the list while the others still read the record.
    const Condition merged = present;
    ConditionUpdated.OnNext(merged);
    return;
  }
  _conditions.push_back(condition);
  OnAdded(condition);
}

void ConditionsProcessor::OnAdded(const Condition& condition) {
  if (condition.IsImmobilizing && ++_immobilizingEffects >= 1) ImmobilizationState.SetValue(true);

  for (const Data::SymbolPair& pair : _incompatibleCombinations) {
    // A pair of one element with itself would take the newcomer out again: it stays.
    if (Symbol::Equals(pair.First, pair.Second)) continue;
    if (Symbol::Equals(pair.First, condition.Element)) {
      RemoveCondition(pair.Second);
    } else if (Symbol::Equals(pair.Second, condition.Element)) {
      RemoveCondition(pair.First);
    }
  }

  // Runs after the cancellations, on what is left of the list; the newcomer itself is already in
  // it.
  for (const Data::SymbolPair& pair : _fatalCombinations) {
    if (!IsFatal(pair)) continue;
    if (Data::Contracts::IDamagable* target = Target()) target->Kill();
    break;
  }

  // Announced after a fatal kill too, so handlers may find the target already dead.
  ConditionAdded.OnNext(condition);
}

bool ConditionsProcessor::IsFatal(const Data::SymbolPair& pair) const {
  bool first = false;
  bool second = false;
  for (const Condition& present : _conditions) {
    // Because of the `else`, a pair of one element with itself never sets `second` and so is never
    // fatal.
    if (Symbol::Equals(present.Element, pair.First)) {
      first = true;
    } else if (Symbol::Equals(present.Element, pair.Second)) {
      second = true;
    }
  }
  return first && second;
}

void ConditionsProcessor::RemoveAt(std::size_t index) {
  // Copied first because the erase destroys the record; the list is up to date before any signal
  // goes out.
  const Condition removed = _conditions[index];
  _conditions.erase(_conditions.begin() + static_cast<std::ptrdiff_t>(index));
  // With two immobilizing conditions, the first removal takes the count from 2 to 1 and the state
  // stays true; the second takes it to 0 and clears it.
  if (removed.IsImmobilizing && _immobilizingEffects-- == 1) ImmobilizationState.SetValue(false);
  ConditionRemoved.OnNext(removed);
}

void ConditionsProcessor::RemoveCondition(const Symbol* element) {
  for (std::size_t i = _conditions.size(); i-- > 0;) {
    if (Symbol::Equals(_conditions[i].Element, element)) {
      RemoveAt(i);
      return;
    }
  }
}

void ConditionsProcessor::RemoveAllConditions() {
  while (!_conditions.empty())
    RemoveAt(_conditions.size() - 1);
}

bool ConditionsProcessor::HasCondition(const Symbol* element) const {
  for (std::size_t i = _conditions.size(); i-- > 0;) {
    if (Symbol::Equals(_conditions[i].Element, element)) return true;
  }
  return false;
}

void ConditionsProcessor::ProcessConditions(float deltaTime) {
  // Runs backwards so that erasing entry `i` does not shift the entries still to be visited.
  for (std::size_t i = _conditions.size(); i-- > 0;) {
    if (i >= _conditions.size()) continue;  // a handler removed more than this one
    const float left = _conditions[i].Duration - deltaTime;
    _conditions[i].Duration = left;
    // A condition that runs out this frame is gone before the damage loop, so it deals none in
    // this frame.
    if (left <= 0.0f) RemoveAt(i);
  }
  if (!_hasTarget) return;
  // Damage may kill the target, whose death may clear the list: re-read its size each time.
  for (std::size_t i = 0; i < _conditions.size(); ++i) {
    const Condition& c = _conditions[i];
    if (c.DamagePerSecond <= 0.0f) continue;
    Data::Contracts::IDamagable* target = Target();
    if (target == nullptr) return;
    // `c` may dangle after this call, since a death can clear the list; nothing may read it below.
    target->TakeDamage(c.DamagePerSecond * deltaTime, c.Element);
  }
}

}  // namespace Enemies
