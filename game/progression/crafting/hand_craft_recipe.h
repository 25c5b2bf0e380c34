#pragma once

#include <string_view>

#include "engine/assets/describe.h"
#include "game/hands/config/hand_config.h"

namespace Crafting {

// Two hands that make a third. The inputs are unordered: (A, B) and (B, A) are one recipe.
struct HandCraftRecipe {
  const Data::Hands::HandConfig* FirstHand = nullptr;
  const Data::Hands::HandConfig* SecondHand = nullptr;
  const Data::Hands::HandConfig* ResultHand = nullptr;

  static void Describe(engine::assets::TypeDescription<HandCraftRecipe>& d);

  // Whether the inputs are these two ids, in either order. A recipe with a missing input
  // matches nothing.
  bool CombinationEqual(std::string_view firstId, std::string_view secondId) const;
};

}  // namespace Crafting
