#include "game/environment/content_rules.h"

#include "engine/core/game_object.h"
#include "game/environment/coins/flight_coin_fx.h"
#include "game/environment/finish/finish_animation.h"

namespace Envirnoment {

namespace {

void Add(engine::assets::LoadReport& report, const std::string& file,
         const engine::GameObject& object, std::string component, std::string field,
         std::string message) {
  report.Add(engine::assets::Diagnostic::AtObject(file, object.Path(), std::move(component),
                                                  std::move(field), std::move(message)));
}

}  // namespace

void CheckContentRules(const std::vector<engine::GameObject*>& objects, const std::string& file,
                       engine::assets::LoadReport& problems, engine::assets::LoadReport& warnings) {
  for (const engine::GameObject* object : objects) {
    if (const auto* finish = object->GetComponent<FinishAnimation>();
        finish != nullptr && !(finish->MoveSpeed() > 0.0f)) {
      Add(problems, file, *object, "FinishAnimation", "_moveSpeed",
          "the character walks to its mark at this speed (units a second): it must be above 0");
    }
    if (const auto* coins = object->GetComponent<FX::CoinFX::FlightCoinFX>();
        coins != nullptr && coins->CoinSpawnBatch() <= 0) {
      Add(warnings, file, *object, "FlightCoinFX", "_coinSpawnBatch",
          "a batch of " + std::to_string(coins->CoinSpawnBatch()) +
              " coins sends none: the effect's run never completes");
    }
  }
}

}  // namespace Envirnoment
