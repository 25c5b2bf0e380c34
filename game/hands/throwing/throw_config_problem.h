#pragma once

#include <string>

#include "game/hands/config/hand_config.h"

namespace Hands {

// Why a throwing hand's configuration cannot throw, or empty when it can: a knife or card that
// does not fly never comes back, a flower's or boulder's flight lasts `_maxDistance / _speed`, and
// a dove pecks every `1 / _attackRate` seconds. Configurations of other families have none.
std::string ThrowConfigProblem(const Data::Hands::HandConfig& config);

}  // namespace Hands
