#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine::ui::text {

class Font;

// Where a baked character's picture is: its quad relative to the pen on the baseline (pixels,
// y up) and its corners in the atlas (texture coordinates, v = 0 at the atlas's first row).
struct GlyphQuad {
  Vector2 min{0.0f};
  Vector2 max{0.0f};
  Vector2 uvMin{0.0f};
  Vector2 uvMax{0.0f};
};

// Every character of the baked set (glyph_ranges.h) of one font at one pixel size, rendered
// once into a one-channel picture.
class GlyphAtlas {
 public:
  // Null if the characters do not fit the largest atlas (a size far beyond any text's).
  static std::unique_ptr<GlyphAtlas> Bake(const Font& font, int pixelSize);

  int PixelSize() const noexcept { return pixelSize_; }
  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  const std::vector<std::uint8_t>& Pixels() const noexcept { return pixels_; }
  // The quad of a character outside the set is that of '?'.
  GlyphQuad Quad(char32_t codepoint) const;

 private:
  struct Packed {
    std::uint16_t x0, y0, x1, y1;
    float xoff, yoff, xoff2, yoff2;
  };
  int pixelSize_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::vector<Packed> packed_;  // the ranges' characters, in order
};

}  // namespace engine::ui::text
