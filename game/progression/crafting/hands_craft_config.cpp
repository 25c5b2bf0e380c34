#include "game/progression/crafting/hands_craft_config.h"

#include <functional>
#include <utility>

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

std::size_t HandsCraftConfig::PairKey(std::string_view a, std::string_view b) {
  std::size_t x = std::hash<std::string_view>{}(a);
  std::size_t y = std::hash<std::string_view>{}(b);
  if (x > y) std::swap(x, y);
  return x ^ (y + 0x9e3779b97f4a7c15ULL + (x << 6) + (x >> 2));
}

const HandCraftRecipe* HandsCraftConfig::Find(std::string_view firstId, std::string_view secondId,
                                              bool locked) const {
  if (!_indexed) {
    for (std::size_t i = 0; i < _recipes.size(); ++i) {
      const HandCraftRecipe& recipe = _recipes[i];
      if (recipe.FirstHand == nullptr || recipe.SecondHand == nullptr ||
          recipe.ResultHand == nullptr)
        continue;
      _index[PairKey(recipe.FirstHand->Id(), recipe.SecondHand->Id())].push_back(i);
    }
    _indexed = true;
  }
  const auto found = _index.find(PairKey(firstId, secondId));
  if (found == _index.end()) return nullptr;
  for (const std::size_t i : found->second) {
    const HandCraftRecipe& recipe = _recipes[i];
    // Two pairs may share a key: the ids decide.
    if (!recipe.CombinationEqual(firstId, secondId)) continue;
    if (locked && Owned(recipe.ResultHand)) continue;
    return &recipe;
  }
  return nullptr;
}

bool HandsCraftConfig::HasCombination(std::string_view firstId, std::string_view secondId) const {
  return Find(firstId, secondId, false) != nullptr;
}

bool HandsCraftConfig::HasLockedCombination(std::string_view firstId,
                                            std::string_view secondId) const {
  return Find(firstId, secondId, true) != nullptr;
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
  const HandCraftRecipe* recipe = Find(firstId, secondId, false);
  if (recipe == nullptr) throw NoCraftRecipeError();
  return *recipe->ResultHand;
}

}  // namespace Crafting
