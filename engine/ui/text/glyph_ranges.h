#pragma once

#include <array>

namespace engine::ui::text {

struct GlyphRange {
  char32_t first;
  int count;
};

// The characters texts can show: Latin with its accents, typographic punctuation, the euro,
// arrows, stars and ticks. Anything else shows as '?'.
inline constexpr std::array<GlyphRange, 8> kGlyphRanges = {{{0x20, 95},
                                                            {0xA0, 96},
                                                            {0x2010, 0x17},
                                                            {0x20AC, 1},
                                                            {0x2122, 1},
                                                            {0x2190, 4},
                                                            {0x2605, 2},
                                                            {0x2713, 2}}};

constexpr bool IsBaked(char32_t c) {
  for (const GlyphRange& r : kGlyphRanges) {
    if (c >= r.first && c < r.first + static_cast<char32_t>(r.count)) return true;
  }
  return false;
}

}  // namespace engine::ui::text
