#include "game/ui/screens/reward_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace UI {

std::int32_t MultipliedReward(float multiplier, std::int64_t reward) {
  const float product = multiplier * static_cast<float>(reward);
  if (std::isnan(product)) return 0;
  // Compared as doubles: both limits are exact there, and a float outside them has no int.
  const double rounded = std::nearbyint(static_cast<double>(product));
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (rounded <= static_cast<double>(kMin)) return kMin;
  if (rounded >= static_cast<double>(kMax)) return kMax;
  return static_cast<std::int32_t>(rounded);
}

std::string MultiplierText(float multiplier) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, multiplier, std::chars_format::fixed, 2).ptr;
  std::string text(buffer, end);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0')
      text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace UI
