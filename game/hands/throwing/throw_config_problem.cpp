#include "game/hands/throwing/throw_config_problem.h"

#include "game/hands/config/knife_hand_config.h"
#include "game/hands/config/projectile_hand_config.h"
#include "game/hands/config/thrown_body_hand_config.h"

namespace Hands {

std::string ThrowConfigProblem(const Data::Hands::HandConfig& config) {
  if (const auto* knife = dynamic_cast<const Data::Hands::KnifeHandConfig*>(&config)) {
    if (!(knife->CardSpeed() > 0.0f)) return "_cardSpeed must be above 0";
  } else if (const auto* dove = dynamic_cast<const Data::Hands::DoveHandConfig*>(&config)) {
    if (!(dove->AttackRate() > 0.0f)) return "_attackRate must be above 0";
  } else if (const auto* body = dynamic_cast<const Data::Hands::ThrownBodyHandConfig*>(&config)) {
    // Flowers and boulders: the driven flight lasts _maxDistance / _speed.
    if (!(body->Speed() > 0.0f)) return "_speed must be above 0";
  }
  return {};
}

}  // namespace Hands
