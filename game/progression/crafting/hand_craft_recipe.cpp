#include "game/progression/crafting/hand_craft_recipe.h"

namespace Crafting {

void HandCraftRecipe::Describe(engine::assets::TypeDescription<HandCraftRecipe>& d) {
  d.Field("FirstHand", &HandCraftRecipe::FirstHand)
      .Field("SecondHand", &HandCraftRecipe::SecondHand)
      .Field("ResultHand", &HandCraftRecipe::ResultHand);
}

bool HandCraftRecipe::CombinationEqual(std::string_view firstId, std::string_view secondId) const {
  if (FirstHand == nullptr || SecondHand == nullptr) return false;
  const std::string_view a = FirstHand->Id();
  const std::string_view b = SecondHand->Id();
  return (a == firstId && b == secondId) || (b == firstId && a == secondId);
}

}  // namespace Crafting
