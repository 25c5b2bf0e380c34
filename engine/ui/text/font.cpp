#include "engine/ui/text/font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine::ui::text {

Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure{"the file cannot be opened"};
  std::unique_ptr<Font> font(new Font());
  font->file_ = file;
  font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  font->info_ = std::make_unique<stbtt_fontinfo>();
  const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
  if (font->data_.empty() || offset < 0 ||
      stbtt_InitFont(font->info_.get(), font->data_.data(), offset) == 0)
    return Failure{"it is not a TrueType font"};
  return font;
}

// Defined here because deleting the description needs the complete stb type, which the header only
// declares.
Font::~Font() = default;

float Font::Scale(float pixelSize) const {
  // Pixels per font unit: ascent 1900 and descent -500 at 24 pixels give 24 / 2400 = 0.01.
  return stbtt_ScaleForPixelHeight(info_.get(), pixelSize);
}

VerticalMetrics Font::Metrics(float pixelSize) const {
  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  const float s = Scale(pixelSize);
  return {static_cast<float>(ascent) * s, static_cast<float>(descent) * s,
          static_cast<float>(gap) * s};
}

bool Font::HasGlyph(char32_t codepoint) const {
  // Index 0 is the font's missing-character glyph.
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)) != 0;
}

float Font::Advance(char32_t codepoint, char32_t next, float pixelSize) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(codepoint), &advance, &bearing);
  int kern = 0;
  if (next != 0)
    kern = stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(codepoint),
                                         static_cast<int>(next));
  return static_cast<float>(advance + kern) * Scale(pixelSize);
}

}  // namespace engine::ui::text
