#include "game/progression/crafting/hands_craft_config.h"

#include "game/progression/player_profile.h"

namespace Crafting {

namespace {

bool Owned(const Data::Hands::HandConfig* hand) {
  return hand != nullptr && Profile::PlayerProfile::UnlockedHandIds().Contains(hand->Id());
}

}  // namespace

void HandsCraftConfig::Describe(engine::assets::TypeDescription<HandsCraftConfig>& d) {
  d.Field("_recipes", &HandsCraftConfig::_recipes);
}

const HandCraftRecipe* HandsCraftConfig::Find(std::string_view firstId,
                                              std::string_view secondId) const {
  for (const HandCraftRecipe& recipe : _recipes) {
    if (recipe.ResultHand != nullptr && recipe.CombinationEqual(firstId, secondId)) return &recipe;
  }
  return nullptr;
}

bool HandsCraftConfig::HasCombination(std::string_view firstId, std::string_view secondId) const {
  return Find(firstId, secondId) != nullptr;
}

bool HandsCraftConfig::HasLockedCombination(std::string_view firstId,
                                            std::string_view secondId) const {
  for (const HandCraftRecipe& recipe : _recipes) {
    if (recipe.ResultHand != nullptr && recipe.CombinationEqual(firstId, secondId) &&
        !Owned(recipe.ResultHand)) {
      return true;
    }
  }
  return false;
}

bool HandsCraftConfig::LockedCombinationAvailable() const {
  for (const HandCraftRecipe& recipe : _recipes) {
    if (recipe.ResultHand != nullptr && Owned(recipe.FirstHand) && Owned(recipe.SecondHand) &&
        !Owned(recipe.ResultHand)) {
      return true;
    }
  }
  return false;
}

const Data::Hands::HandConfig& HandsCraftConfig::GetResultOf(std::string_view firstId,
                                                             std::string_view secondId) const {
  const HandCraftRecipe* recipe = Find(firstId, secondId);
  if (recipe == nullptr) throw NoCraftRecipeError();
  return *recipe->ResultHand;
}

}  // namespace Crafting
