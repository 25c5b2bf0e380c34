#pragma once

#include <cstdint>
#include <string>

namespace UI {

// The coins a level's reward becomes with a multiplier: the product in single precision, rounded
// to the nearest whole number with halves to even, saturated to a 32-bit int (NaN gives 0).
std::int32_t MultipliedReward(float multiplier, std::int64_t reward);

// A multiplier as the multiply button shows it: at most two decimals, without trailing zeros
// (10 is "10", 2.5 is "2.5", 0.125 is "0.12": the nearest, halves to even).
std::string MultiplierText(float multiplier);

}  // namespace UI
