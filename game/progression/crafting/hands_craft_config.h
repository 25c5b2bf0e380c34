#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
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

// The craft recipes, in order: every query answers as a walk from the first recipe that stops at
// the first that answers it, so of two recipes for one pair the earlier one wins. Ownership is
// read from the profile's unlocked hands; nothing here changes the profile.
//
// Pair queries look the pair up in an index of the recipes by their two inputs, made at the
// first query (the recipes are fixed once loaded), so that a screen asking about every hand of
// its palette grows with the palette alone; a query allocates nothing.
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
  // The recipes that take the pair, in list order; `locked` keeps only those whose result is
  // not owned. Null when there is none.
  const HandCraftRecipe* Find(std::string_view firstId, std::string_view secondId,
                              bool locked) const;
  // The same key for (a, b) and (b, a).
  static std::size_t PairKey(std::string_view a, std::string_view b);

  std::vector<HandCraftRecipe> _recipes;
  // Pair key -> indices into `_recipes` (ascending) of the complete recipes with that key.
  mutable std::unordered_map<std::size_t, std::vector<std::size_t>> _index;
  mutable bool _indexed = false;
};

}  // namespace Crafting
