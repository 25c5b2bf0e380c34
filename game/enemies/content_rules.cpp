#include "game/enemies/content_rules.h"

#include "engine/core/game_object.h"
#include "game/core/utility/text_format.h"
#include "game/enemies/body/enemy_body.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"
#include "game/enemies/fx/timed_looks.h"
#include "game/enemies/protection/protective_element.h"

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
  return s != nullptr ? s->Id() : "(none)";
}

void Add(engine::assets::LoadReport& report, const std::string& file,
         const engine::GameObject& object, std::string component, std::string field,
         std::string message, std::string hint = {}) {
  report.Add(engine::assets::Diagnostic::AtObject(file, object.Path(), std::move(component),
                                                  std::move(field), std::move(message),
                                                  std::move(hint)));
}

void CheckEnemy(const Enemy& enemy, const std::string& file, engine::assets::LoadReport& report) {
  for (const Data::SymbolPair& pair : FatalAndCancellingPairs(enemy.Conditions())) {
    Add(report, file, enemy.GetGameObject(), "Enemy", "_conditionsProcessor",
        Utility::TextFormat(
            "the pair ({0}, {1}) is both fatal and cancelling: the newcomer removes the other "
            "first, so it never kills",
            Name(pair.First), Name(pair.Second)),
        "keep it in one of the two lists");
  }
}

void CheckEffectRows(const EnemyBody& body, const std::string& file,
                     engine::assets::LoadReport& report) {
  const auto& rows = body.EffectsFX();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (dynamic_cast<const FX::PowerEnemyFX*>(rows[i].FX.Get()) == nullptr) continue;
    Add(report, file, body.GetGameObject(), "EnemyBody", "_effectsFX[" + std::to_string(i) + "].FX",
        "\"" + rows[i].FX->GetGameObject().Path() +
            "\" follows a gauge: as a condition's look it would show the gauge full whenever the "
            "condition is applied",
        "give the condition a look of its own; the gauges have their own fields");
  }
}

void CheckArmour(const Protection::ProtectiveElement& armour, const std::string& file,
                 engine::assets::LoadReport& report) {
  const engine::GameObject& object = armour.GetGameObject();
  if (!(armour.MaxHealth() > 0.0f)) {
    Add(report, file, object, "ProtectiveElement", "_maxHealth",
        "the armour's pieces come off by their share of this health: it must be above 0");
  }
  if (!(armour.FadeoutDuration() > 0.0f)) {
    Add(report, file, object, "ProtectiveElement", "_fadeoutDuration",
        "loose pieces shrink away over this many seconds: it must be above 0");
  }
  const engine::Transform* parent = object.GetTransform().Parent();
  if (parent != nullptr && parent->GetGameObject().GetComponent<EnemyBone>() != nullptr) return;
  const EnemyBone* bone = object.GetComponentInParent<EnemyBone>();
  Add(report, file, object, "ProtectiveElement", "",
      bone != nullptr ? "it sits below the bone \"" + bone->GetGameObject().Path() +
                            "\" but not right on it: the bone only uses armour worn as its own "
                            "child, so this armour never takes a hit and never breaks"
                      : "it is on no enemy bone: nothing ever hits it",
      "make it a direct child of the bone it protects");
}

void CheckLooks(const engine::GameObject& object, const std::string& file,
                engine::assets::LoadReport& report) {
  if (const auto* dissolve = object.GetComponent<FX::DissolveEnemyFX>();
      dissolve != nullptr && !(dissolve->Duration() > 0.0f)) {
    Add(report, file, object, "DissolveEnemyFX", "_duration",
        "the enemy fades away over this many seconds: it must be above 0");
  }
  if (const auto* water = object.GetComponent<FX::WaterEnemyFX>();
      water != nullptr && water->PuddleTemplate() == nullptr) {
    Add(report, file, object, "WaterEnemyFX", "_waterPoolFX",
        "a wet enemy leaves puddles of this template: it must be set");
  }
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
    if (const auto* enemy = object->GetComponent<Enemy>()) CheckEnemy(*enemy, file, report);
    if (const auto* body = object->GetComponent<EnemyBody>()) CheckEffectRows(*body, file, report);
    if (const auto* armour = object->GetComponent<Protection::ProtectiveElement>())
      CheckArmour(*armour, file, report);
    CheckLooks(*object, file, report);
  }
}

}  // namespace Enemies
