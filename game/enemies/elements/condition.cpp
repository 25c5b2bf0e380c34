/*
 * Names the fields that content can set on conditions and damage settings, and looks up an
 * element's damage multiplier.
 */
#include "game/enemies/elements/condition.h"

namespace Data::Elements {

void Condition::Describe(engine::assets::TypeDescription<Condition>& d) {
  d.Field("Element", &Condition::Element)
      .Field("Duration", &Condition::Duration)
      .Field("DamagePerSecond", &Condition::DamagePerSecond)
      .Field("IsImmobilizing", &Condition::IsImmobilizing);
}

void DamageMultiplier::Describe(engine::assets::TypeDescription<DamageMultiplier>& d) {
  d.Field("Element", &DamageMultiplier::Element).Field("Value", &DamageMultiplier::Value);
}

// With one entry of 2 for fire and a default of 1, fire gives 2 and ice gives 1. A null element
// matches only an entry whose own element is unset.
float DamageSettings::GetMultiplier(const Symbol* element) const {
  for (const DamageMultiplier& m : DamageMultipliers) {
    if (Symbol::Equals(m.Element, element)) return m.Value;
  }
  return DefaultMultiplier;
}

void DamageSettings::Describe(engine::assets::TypeDescription<DamageSettings>& d) {
  d.Field("DefaultMultiplier", &DamageSettings::DefaultMultiplier)
      .Field("DamageMultipliers", &DamageSettings::DamageMultipliers);
}

}  // namespace Data::Elements
