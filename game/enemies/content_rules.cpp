/*
 * Compares each enemy's two pair lists and reports every overlap as a load diagnostic.
 * CheckContentRules picks the enemies out of the loaded objects, FatalAndCancellingPairs finds the
 * overlaps in their condition processors, and each one becomes an entry in the caller's report.
 */
#include "game/enemies/content_rules.h"

#include "engine/core/game_object.h"
#include "game/core/utility/text_format.h"
#include "game/enemies/enemy/enemy.h"

namespace Enemies {

namespace {
bool SamePair(const Data::SymbolPair& a, const Data::SymbolPair& b) {
  using Data::Symbol;
  // Order does not count: (fire, ice) is the same pair as (ice, fire), just as the conditions
  // processor accepts either element as the newcomer.
  return (Symbol::Equals(a.First, b.First) && Symbol::Equals(a.Second, b.Second)) ||
         (Symbol::Equals(a.First, b.Second) && Symbol::Equals(a.Second, b.First));
}

std::string Name(const Data::Symbol* s) {
  // An unset element has no id to read; the placeholder lets such a pair still be reported.
  return s != nullptr ? s->Id() : "(none)";
}
}  // namespace

std::vector<Data::SymbolPair> FatalAndCancellingPairs(const ConditionsProcessor& processor) {
  std::vector<Data::SymbolPair> both;
  for (const Data::SymbolPair& fatal : processor.FatalCombinations()) {
    for (const Data::SymbolPair& cancelling : processor.IncompatibleCombinations()) {
      if (SamePair(fatal, cancelling)) {
        both.push_back(fatal);
        // One match is enough: a pair listed twice as cancelling is still reported once for this
        // fatal entry.
        break;
      }
    }
  }
  return both;
}

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& report) {
  for (const engine::GameObject* object : objects) {
    const auto* enemy = object->GetComponent<Enemy>();
    if (enemy == nullptr) continue;
    for (const Data::SymbolPair& pair : FatalAndCancellingPairs(enemy->Conditions())) {
      engine::assets::Diagnostic d;
      d.file = file;
      d.objectPath.assign(1, '/');
      d.objectPath += object->Path();
      d.component = "Enemy";
      d.field = "_conditionsProcessor";
      d.message = Utility::TextFormat(
          "the pair ({0}, {1}) is both fatal and cancelling: the newcomer removes the other "
          "first, so it never kills",
          Name(pair.First), Name(pair.Second));
      d.hint = "keep it in one of the two lists";
      report.Add(std::move(d));
    }
  }
}

}  // namespace Enemies
