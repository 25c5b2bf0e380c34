#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_ranges.h"

namespace engine::ui::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Line {
  std::size_t begin = 0;  // into the characters
  std::size_t end = 0;
  float width = 0.0f;  // without trailing spaces
};

// The share of a line's free width that goes to its left.
float HorizontalFactor(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0.0f;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    default:
      return 1.0f;
  }
}

// 1 top, 0.5 middle, 0 bottom.
float VerticalFactor(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return 1.0f;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    default:
      return 0.0f;
  }
}

// The characters to draw: those the font or the baked set lacks become '?'.
std::u32string Displayable(std::string_view text, const Font& font) {
  std::u32string chars = DecodeUtf8(text);
  for (char32_t& c : chars) {
    if (c != U'\n' && (!IsBaked(c) || !font.HasGlyph(c))) c = U'?';
  }
  return chars;
}

// The text's characters with the font that measures them.
struct Pen {
  const std::u32string& chars;
  const Font& font;
  float pixelSize;

  // How far character `i` moves the pen, kerned with the next one before `end`.
  float Advance(std::size_t i, std::size_t end) const {
    const char32_t next = i + 1 < end ? chars[i + 1] : 0;
    return font.Advance(chars[i], next == U'\n' ? 0 : next, pixelSize);
  }
};

// Where the line from `begin` ends, and where the next one begins: at the first character that
// does not fit, or after the last space before it.
struct Break {
  std::size_t end = 0;
  std::size_t next = 0;
};

Break FindBreak(const Pen& pen, std::size_t begin, std::size_t end, bool wrap, float room) {
  float width = 0.0f;
  std::size_t i = begin;
  std::size_t lastSpace = std::u32string::npos;
  for (; i < end; ++i) {
    const float w = pen.Advance(i, end);
    if (wrap && pen.chars[i] != U' ' && width + w > room && i > begin) break;
    if (pen.chars[i] == U' ') lastSpace = i;
    width += w;
  }
  if (i < end && lastSpace != std::u32string::npos && lastSpace > begin)
    return {lastSpace, lastSpace + 1};
  return {i, i};
}

// The line's width without the spaces it ends with.
float VisibleWidth(const Pen& pen, std::size_t begin, std::size_t end) {
  std::size_t visibleEnd = end;
  while (visibleEnd > begin && pen.chars[visibleEnd - 1] == U' ')
    --visibleEnd;
  float width = 0.0f;
  for (std::size_t k = begin; k < visibleEnd; ++k)
    width += pen.Advance(k, visibleEnd);
  return width;
}

// Breaks the paragraph [begin, end) into lines.
void BreakParagraph(const Pen& pen, std::size_t begin, std::size_t end, bool wrap, float room,
                    std::vector<Line>& lines) {
  std::size_t lineBegin = begin;
  while (true) {
    const Break b = FindBreak(pen, lineBegin, end, wrap, room);
    lines.push_back({lineBegin, b.end, VisibleWidth(pen, lineBegin, b.end)});
    std::size_t next = b.next;
    if (next >= end) return;
    // Spaces that start a wrapped line are swallowed by the break.
    while (next < end && pen.chars[next] == U' ')
      ++next;
    if (next >= end) return;
    lineBegin = next;
  }
}

// Every paragraph (ended by a line break) broken into lines.
std::vector<Line> BreakIntoLines(const Pen& pen, bool wrap, float room) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start <= pen.chars.size()) {
    std::size_t end = pen.chars.find(U'\n', start);
    if (end == std::u32string::npos) end = pen.chars.size();
    BreakParagraph(pen, start, end, wrap, room, lines);
    start = end + 1;
  }
  return lines;
}

// How many lines a truncating box shows: those that fit, at least the first.
std::size_t ShownLines(std::size_t count, float firstHeight, float lineHeight,
                       const TextSettings& settings, float boxHeight) {
  if (settings.vertical != VerticalWrapMode::Truncate || lineHeight <= 0.0f) return count;
  const float room = (boxHeight - firstHeight) / lineHeight;
  return std::clamp<std::size_t>(room >= 0.0f ? static_cast<std::size_t>(room) + 1 : 1, 1, count);
}

// Puts one line's characters on its baseline, aligned by `hx` within the box's width.
void PlaceLine(const Line& line, const Pen& pen, float hx, float boxWidth, float baseline,
               std::vector<PlacedGlyph>& glyphs) {
  float x = (boxWidth - line.width) * hx;
  for (std::size_t i = line.begin; i < line.end; ++i) {
    if (pen.chars[i] != U' ') glyphs.push_back({pen.chars[i], {x, baseline}});
    x += pen.Advance(i, line.end);
  }
}

// The lines shown, aligned in the box.
TextLayout Place(const std::vector<Line>& lines, const Pen& pen, const TextSettings& settings,
                 Vector2 box) {
  const VerticalMetrics m = pen.font.Metrics(pen.pixelSize);
  const float lineHeight = m.LineHeight() * settings.lineSpacing;
  const float firstHeight = m.ascent - m.descent;
  const std::size_t shown = ShownLines(lines.size(), firstHeight, lineHeight, settings, box.y);
  const float blockHeight = firstHeight + lineHeight * static_cast<float>(shown - 1);
  const float top = box.y - (box.y - blockHeight) * (1.0f - VerticalFactor(settings.alignment));
  const float hx = HorizontalFactor(settings.alignment);
  TextLayout layout;
  layout.lineCount = static_cast<int>(shown);
  layout.size.y = blockHeight;
  for (std::size_t l = 0; l < shown; ++l) {
    layout.size.x = std::max(layout.size.x, lines[l].width);
    const float baseline = top - m.ascent - lineHeight * static_cast<float>(l);
    PlaceLine(lines[l], pen, hx, box.x, baseline, layout.glyphs);
  }
  return layout;
}

}  // namespace

TextSettings SettingsOf(const Text& text, float scale) {
  TextSettings settings;
  settings.pixelSize = std::max(1.0f, std::round(static_cast<float>(text.FontSize()) * scale));
  settings.alignment = text.Alignment();
  settings.horizontal = text.HorizontalOverflow();
  settings.vertical = text.VerticalOverflow();
  settings.lineSpacing = text.LineSpacing();
  return settings;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : static_cast<char32_t>(b & (0x3F >> extra));
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

TextLayout LayOutText(std::string_view text, const Font& font, const TextSettings& settings,
                      Vector2 box) {
  const std::u32string chars = Displayable(text, font);
  const Pen pen{chars, font, settings.pixelSize};
  const std::vector<Line> lines =
      BreakIntoLines(pen, settings.horizontal == HorizontalWrapMode::Wrap, box.x);
  return Place(lines, pen, settings, box);
}

}  // namespace engine::ui::text
