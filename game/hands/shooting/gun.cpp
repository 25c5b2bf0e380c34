#include "game/hands/shooting/gun.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace Hands {

std::string ShootConfigProblem(const Data::Hands::HandConfig& config) {
  const auto* shooting = dynamic_cast<const Data::Hands::ProjectileHandConfig*>(&config);
  // Doves take their pace from their reload, not from a fire rate.
  if (shooting == nullptr || dynamic_cast<const Data::Hands::DoveHandConfig*>(&config) != nullptr)
    return {};
  if (!(shooting->FireRate() > 0.0f)) return "_fireRate must be above 0";
  if (!(shooting->ProjectileSpeed() > 0.0f)) return "_projectileSpeed must be above 0";
  if (!(shooting->ProjectileLifetime() > 0.0f)) return "_projectileLifetime must be above 0";
  return {};
}

bool Gun::Allows(const Hand& hand, const std::string& problem) {
  if (problem.empty()) return true;
  if (!reported_) {
    reported_ = true;
    engine::Log::Warning(hand.ClassName() + ":: '" + hand.GetGameObject().Path() +
                         "' cannot fire: " + problem + "; it fires nothing.");
  }
  return false;
}

}  // namespace Hands
