#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "game/progression/crafting/hand_craft_recipe.h"

namespace Crafting {

// Raised by `GetResultOf` for a pair that no recipe takes.
class NoCraftRecipeError : public std::runtime_error {
 public:
  NoCraftRecipeError() : std::runtime_error("No craft recipe was found!") {}
};

// The craft recipes, in order: every query walks them from the first and stops at the first
// that answers it, so of two recipes for one pair the earlier one wins. Ownership is read from
// the profile's unlocked hands; nothing here changes the profile.
class HandsCraftConfig final : public engine::assets::Asset {
 public:
  static void Describe(engine::assets::TypeDescription<HandsCraftConfig>& d);

  const std::vector<HandCraftRecipe>& Recipes() const noexcept { return _recipes; }

  // Some recipe takes these two ids.
  bool HasCombination(std::string_view firstId, std::string_view secondId) const;
  // Some recipe takes these two ids and makes a hand the player does not own yet.
  bool HasLockedCombination(std::string_view firstId, std::string_view secondId) const;
  // Some recipe has both inputs owned and its result not owned: there is something to craft.
  bool LockedCombinationAvailable() const;
  // The result of the first recipe that takes these two ids; throws `NoCraftRecipeError` when
  // none does (ask `HasCombination` first).
  const Data::Hands::HandConfig& GetResultOf(std::string_view firstId,
                                             std::string_view secondId) const;

 private:
  // The first recipe that takes the pair, or null.
  const HandCraftRecipe* Find(std::string_view firstId, std::string_view secondId) const;

  std::vector<HandCraftRecipe> _recipes;
};

}  // namespace Crafting
