#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text.h"

namespace engine::ui::text {

class Font;

struct TextSettings {
  float pixelSize = 36.0f;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
};

// A character placed in the box: its pen position on the baseline, in pixels from the box's
// lower-left corner, y up.
struct PlacedGlyph {
  char32_t codepoint = 0;
  Vector2 pen{0.0f};
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // spaces and line breaks are not listed
  int lineCount = 0;
  // The width of the widest line and the height of the lines shown.
  Vector2 size{0.0f};
};

// How `text` is laid out at `scale` (its canvas's): the font size in whole pixels, never below 1.
TextSettings SettingsOf(const Text& text, float scale);

// Decodes UTF-8; a byte sequence that is not UTF-8 gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Lays `text` out in a box of `box` pixels: lines broken at "\n" and, when wrapping, at the last
// space that fits (a word wider than the box breaks between letters); each line aligned within
// the width and the block of lines within the height (spaces at the end of a line do not count).
// Lines below the box are dropped when truncating, keeping at least the first. Characters the
// font or the baked set lacks become '?'.
TextLayout LayOutText(std::string_view text, const Font& font, const TextSettings& settings,
                      Vector2 box);

}  // namespace engine::ui::text
