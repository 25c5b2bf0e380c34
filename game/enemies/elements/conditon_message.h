#pragma once

#include "game/enemies/elements/condition.h"

namespace Enemies {
class Enemy;
}

namespace Data::Elements {

// Announces a condition added to or removed from an enemy (the name is spelled so).
struct ConditonMessage {
  ConditonMessage(Enemies::Enemy* target, const Data::Elements::Condition& condition)
      : Target(target), Condition(condition) {}

  Enemies::Enemy* Target;
  Data::Elements::Condition Condition;
};

}  // namespace Data::Elements
