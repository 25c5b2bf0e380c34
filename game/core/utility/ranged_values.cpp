/*
 * Draws a value between the two authored ends; the slider bounds play no part.
 */
#include "game/core/utility/ranged_values.h"

#include "engine/core/random.h"

namespace EditorExtensions::Data {

float RangedFloat::Roll() const {
  return engine::Random::Range(MinValue, MaxValue);
}

}  // namespace EditorExtensions::Data
