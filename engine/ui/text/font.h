#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"

struct stbtt_fontinfo;

namespace engine::ui::text {

// Heights of a font at one pixel size: `ascent` above the baseline, `descent` below it
// (negative), `lineGap` between lines; a line is ascent - descent + lineGap.
struct VerticalMetrics {
  float ascent = 0.0f;
  float descent = 0.0f;
  float lineGap = 0.0f;
  float LineHeight() const { return ascent - descent + lineGap; }
};

// A TrueType font file, read once. Sizes are pixel heights (ascent to descent).
class Font {
 public:
  // Fails, saying why, when the file cannot be read or is not a font.
  static Result<std::unique_ptr<Font>> Load(const std::filesystem::path& file);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const std::filesystem::path& File() const noexcept { return file_; }
  VerticalMetrics Metrics(float pixelSize) const;
  bool HasGlyph(char32_t codepoint) const;
  // How far the pen moves after `codepoint`, plus the kerning towards `next` (0 for none).
  float Advance(char32_t codepoint, char32_t next, float pixelSize) const;
  // The font's data and description, for baking glyphs.
  const stbtt_fontinfo& Info() const noexcept { return *info_; }
  float Scale(float pixelSize) const;

 private:
  Font() = default;

  std::filesystem::path file_;
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace engine::ui::text
