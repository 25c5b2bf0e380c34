#include "game/progression/crafting/craft_content_rules.h"

namespace Crafting {

namespace {

void Add(engine::assets::LoadReport& report, const std::string& file, std::size_t index,
         std::string message) {
  engine::assets::Diagnostic d;
  d.file = file;
  d.field = "_recipes[" + std::to_string(index) + "]";
  d.message = std::move(message);
  report.Add(std::move(d));
}

}  // namespace

void CheckRecipes(const HandsCraftConfig& config, const std::string& file,
                  engine::assets::LoadReport& errors, engine::assets::LoadReport& warnings) {
  const auto& recipes = config.Recipes();
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const HandCraftRecipe& recipe = recipes[i];
    if (recipe.FirstHand == nullptr || recipe.SecondHand == nullptr ||
        recipe.ResultHand == nullptr) {
      Add(errors, file, i,
          "the recipe needs a FirstHand, a SecondHand and a ResultHand (hand configurations); "
          "the craft laboratory skips it");
      continue;
    }
    const std::string& a = recipe.FirstHand->Id();
    const std::string& b = recipe.SecondHand->Id();
    if (a == b) {
      Add(warnings, file, i,
          "both inputs are \"" + a +
              "\": a chosen hand leaves the palette, so this recipe can never be crafted");
      continue;
    }
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (!recipes[earlier].CombinationEqual(a, b) || recipes[earlier].ResultHand == nullptr)
        continue;
      Add(warnings, file, i,
          "the pair \"" + a + "\" + \"" + b + "\" is already taken by _recipes[" +
              std::to_string(earlier) + "] (which makes \"" + recipes[earlier].ResultHand->Id() +
              "\"), so this recipe is never reached");
      break;
    }
  }
}

}  // namespace Crafting
