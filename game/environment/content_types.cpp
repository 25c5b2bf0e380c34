#include "game/environment/content_types.h"

#include "engine/assets/type_registry.h"
#include "game/environment/coins/coin.h"
#include "game/environment/coins/flight_coin.h"
#include "game/environment/coins/flight_coin_fx.h"
#include "game/environment/death_trigger.h"
#include "game/environment/finish/finish_animation.h"

namespace Envirnoment {

void RegisterContentTypes() {
  auto& registry = engine::assets::TypeRegistry::Global();
  registry.AddComponent<Coin>("Coin");
  registry.AddComponent<FX::CoinFX::FlightCoin>("FlightCoin");
  registry.AddComponent<FX::CoinFX::FlightCoinFX>("FlightCoinFX");
  registry.AddComponent<FinishAnimation>("FinishAnimation");
  registry.AddComponent<DeathTrigger>("DeathTrigger");
}

}  // namespace Envirnoment
