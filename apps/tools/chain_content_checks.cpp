#include "apps/tools/chain_content_checks.h"

#include "engine/core/game_object.h"
#include "game/enemies/enemy/enemy.h"
#include "game/level/chain/beams_chain_controller.h"

namespace spellpath_tool {

namespace {
std::string Id(const Data::Symbol* s) {
  return s != nullptr ? s->Id() : std::string();
}
}  // namespace

void ChainContentChecks::SeeObjects(const std::string& file,
                                    const std::vector<engine::GameObject*>& objects) {
  for (const engine::GameObject* object : objects) {
    if (const auto* chain = object->GetComponent<Levels::BeamsChainController>()) {
      chains_.push_back(
          {file, object->Path(), Id(chain->ConditionElement()), Id(chain->CauseElement())});
    }
    const auto* enemy = object->GetComponent<Enemies::Enemy>();
    if (enemy == nullptr) continue;
    for (const auto& pair : enemy->Conditions().FatalCombinations())
      pairs_.push_back({file, object->Path(), Id(pair.First), Id(pair.Second), true});
    for (const auto& pair : enemy->Conditions().IncompatibleCombinations())
      pairs_.push_back({file, object->Path(), Id(pair.First), Id(pair.Second), false});
  }
}

void ChainContentChecks::Report(engine::assets::LoadReport& report) const {
  for (const Chain& chain : chains_) {
    for (const Pair& pair : pairs_) {
      const bool same = (pair.first == chain.condition && pair.second == chain.cause) ||
                        (pair.first == chain.cause && pair.second == chain.condition);
      if (!same) continue;
      report.Add(engine::assets::Diagnostic::AtObject(
          pair.file, pair.object, "Enemy",
          pair.fatal ? "_fatalCombinations" : "_incompatibleCombinations",
          "(" + pair.first + ", " + pair.second + ") is the beam chain's pair (" + chain.file +
              " " + chain.object + "): " +
              (pair.fatal ? "the shock kills before the chain can link the enemy"
                          : "the shock dries the enemy, so the chain never links it"),
          "take the pair out of this list, or give the chain other elements"));
    }
  }
}

}  // namespace spellpath_tool
