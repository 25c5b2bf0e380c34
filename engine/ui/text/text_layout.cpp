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
  TextLayout layout;
  std::u32string chars = DecodeUtf8(text);
  for (char32_t& c : chars) {
    if (c != U'\n' && (!IsBaked(c) || !font.HasGlyph(c))) c = U'?';
  }
  const float px = settings.pixelSize;
  auto advance = [&](std::size_t i, std::size_t end) {
    const char32_t next = i + 1 < end ? chars[i + 1] : 0;
    return font.Advance(chars[i], next == U'\n' ? 0 : next, px);
  };
  const bool wrap = settings.horizontal == HorizontalWrapMode::Wrap;

  std::vector<Line> lines;
  std::size_t start = 0;
  while (start <= chars.size()) {
    std::size_t end = chars.find(U'\n', start);
    if (end == std::u32string::npos) end = chars.size();
    // Break the paragraph [start, end) into lines.
    std::size_t lineBegin = start;
    while (true) {
      float width = 0.0f;
      std::size_t i = lineBegin;
      std::size_t lastSpace = std::u32string::npos;
      for (; i < end; ++i) {
        const float w = advance(i, end);
        if (wrap && chars[i] != U' ' && width + w > box.x && i > lineBegin) break;
        if (chars[i] == U' ') lastSpace = i;
        width += w;
      }
      std::size_t lineEnd = i;
      std::size_t next = i;
      if (i < end && lastSpace != std::u32string::npos && lastSpace > lineBegin) {
        lineEnd = lastSpace;
        next = lastSpace + 1;
      }
      Line line{lineBegin, lineEnd, 0.0f};
      std::size_t visibleEnd = lineEnd;
      while (visibleEnd > lineBegin && chars[visibleEnd - 1] == U' ')
        --visibleEnd;
      for (std::size_t k = lineBegin; k < visibleEnd; ++k)
        line.width += advance(k, visibleEnd);
      lines.push_back(line);
      if (next >= end) break;
      // Spaces that start a wrapped line are swallowed by the break.
      while (next < end && chars[next] == U' ')
        ++next;
      if (next >= end) break;
      lineBegin = next;
    }
    start = end + 1;
  }

  const VerticalMetrics m = font.Metrics(px);
  const float lineHeight = m.LineHeight() * settings.lineSpacing;
  const float firstHeight = m.ascent - m.descent;
  std::size_t shown = lines.size();
  if (settings.vertical == VerticalWrapMode::Truncate && lineHeight > 0.0f) {
    const float room = (box.y - firstHeight) / lineHeight;
    shown = std::clamp<std::size_t>(room >= 0.0f ? static_cast<std::size_t>(room) + 1 : 1, 1,
                                    lines.size());
  }
  const float blockHeight = firstHeight + lineHeight * static_cast<float>(shown - 1);
  const float top = box.y - (box.y - blockHeight) * (1.0f - VerticalFactor(settings.alignment));
  const float hx = HorizontalFactor(settings.alignment);
  layout.lineCount = static_cast<int>(shown);
  layout.size.y = blockHeight;
  for (std::size_t l = 0; l < shown; ++l) {
    const Line& line = lines[l];
    layout.size.x = std::max(layout.size.x, line.width);
    float x = (box.x - line.width) * hx;
    const float baseline = top - m.ascent - lineHeight * static_cast<float>(l);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (chars[i] != U' ') layout.glyphs.push_back({chars[i], {x, baseline}});
      x += advance(i, line.end);
    }
  }
  return layout;
}

}  // namespace engine::ui::text
