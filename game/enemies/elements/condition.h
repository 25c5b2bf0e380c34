#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "game/enemies/elements/symbol.h"

namespace Data::Elements {

// An elemental condition left by a hit: it lasts `Duration` seconds, may deal damage over time
// and may hold its target in place. Copied by value everywhere.
struct Condition {
  const Symbol* Element = nullptr;
  float Duration = 0.0f;
  float DamagePerSecond = 0.0f;
  bool IsImmobilizing = false;

  static void Describe(engine::assets::TypeDescription<Condition>& d);
};

struct DamageMultiplier {
  const Symbol* Element = nullptr;
  float Value = 1.0f;

  static void Describe(engine::assets::TypeDescription<DamageMultiplier>& d);
};

// How strongly each element hurts the component that embeds it.
class DamageSettings {
 public:
  float DefaultMultiplier = 1.0f;
  std::vector<DamageMultiplier> DamageMultipliers;

  // The first entry for that element, in list order; `DefaultMultiplier` without one.
  float GetMultiplier(const Symbol* element) const;

  static void Describe(engine::assets::TypeDescription<DamageSettings>& d);
};

}  // namespace Data::Elements
