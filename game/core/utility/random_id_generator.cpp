/*
 * Builds a text by drawing each symbol independently from an alphabet of 36, so symbols may repeat
 * and every draw advances the engine's generator.
 */
#include "game/core/utility/random_id_generator.h"

#include <string_view>

#include "engine/core/random.h"

namespace Utility {

std::string RandomIdGenerator::Generate(int length) {
  constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string id;
  // Leaving here keeps a negative length from turning into a huge unsigned size in reserve.
  if (length <= 0) return id;
  id.reserve(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) {
    const int symbol = engine::Random::Range(0, static_cast<int>(kSymbols.size()));
    id += kSymbols[static_cast<std::size_t>(symbol)];
  }
  return id;
}

}  // namespace Utility
