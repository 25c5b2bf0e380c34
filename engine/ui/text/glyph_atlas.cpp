#include "engine/ui/text/glyph_atlas.h"

#include <stb/stb_truetype.h>

#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_ranges.h"

namespace engine::ui::text {

namespace {

// U+00A1 skips the 95 characters of the first range and lies 1 into the second, giving index 96;
// -1 means not baked.
int IndexOf(char32_t c) {
  int index = 0;
  for (const GlyphRange& r : kGlyphRanges) {
    if (c >= r.first && c < r.first + static_cast<char32_t>(r.count))
      return index + static_cast<int>(c - r.first);
    index += r.count;
  }
  return -1;
}

constexpr int TotalGlyphs() {
  int n = 0;
  for (const GlyphRange& r : kGlyphRanges)
    n += r.count;
  return n;
}

}  // namespace

std::unique_ptr<GlyphAtlas> GlyphAtlas::Bake(const Font& font, int pixelSize) {
  std::vector<stbtt_packedchar> chars(TotalGlyphs());
  for (int side = 128; side <= 4096; side *= 2) {
    auto atlas = std::make_unique<GlyphAtlas>();
    atlas->pixelSize_ = pixelSize;
    atlas->width_ = side;
    atlas->height_ = side;
    atlas->pixels_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    stbtt_pack_context context;
    if (stbtt_PackBegin(&context, atlas->pixels_.data(), side, side, 0, 1, nullptr) == 0)
      return nullptr;
    // Small texts get horizontal oversampling, so letters sit on fractional pixels sharply.
    stbtt_PackSetOversampling(&context, pixelSize <= 40 ? 2 : 1, 1);
    std::vector<stbtt_pack_range> ranges;
    int offset = 0;
    for (const GlyphRange& r : kGlyphRanges) {
      stbtt_pack_range range{};
      range.font_size = static_cast<float>(pixelSize);
      range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
      range.num_chars = r.count;
      range.chardata_for_range = chars.data() + offset;
      ranges.push_back(range);
      offset += r.count;
    }
    const int ok = stbtt_PackFontRanges(&context, font.Info().data, 0, ranges.data(),
                                        static_cast<int>(ranges.size()));
    stbtt_PackEnd(&context);
    if (ok == 0) continue;
    for (const stbtt_packedchar& c : chars)
      atlas->packed_.push_back({c.x0, c.y0, c.x1, c.y1, c.xoff, c.yoff, c.xoff2, c.yoff2});
    return atlas;
  }
  return nullptr;
}

// Flipping y swaps top and bottom: offsets -20 and 4 become a quad from -4 to 20, whose lower
// corner takes texture row y1.
GlyphQuad GlyphAtlas::Quad(char32_t codepoint) const {
  int index = IndexOf(codepoint);
  // '?' lies in the first range, so this second lookup succeeds.
  if (index < 0) index = IndexOf(U'?');
  const Packed& p = packed_[static_cast<std::size_t>(index)];
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  // The packer measures down from the baseline; the interface measures up.
  return {{p.xoff, -p.yoff2},
          {p.xoff2, -p.yoff},
          {static_cast<float>(p.x0) / w, static_cast<float>(p.y1) / h},
          {static_cast<float>(p.x1) / w, static_cast<float>(p.y0) / h}};
}

}  // namespace engine::ui::text
