/*
 * Lays out text with a real font and checks wrapping, alignment, truncation, UTF-8 decoding and
 * the glyph atlas. Expected widths and heights are measured from the font itself, through Width
 * and Metrics, instead of being written as pixel numbers. Glyph positions are pens on the baseline
 * with y pointing up, so later lines have smaller values.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text/font_library.h"

namespace {

using engine::Vector2;
using engine::ui::HorizontalWrapMode;
using engine::ui::TextAnchor;
using engine::ui::VerticalWrapMode;
using namespace engine::ui::text;

// The game's own font, as the window finds it (the setup script installs it).
class TextLayoutTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can dereference font
  // without checking it.
  void SetUp() override {
    font = fonts.Get("", engine::ui::FontStyle::Normal);
    ASSERT_NE(font, nullptr) << "DejaVu Sans is missing: run scripts/setup";
  }
  TextLayout Lay(const std::string& text, Vector2 box, TextSettings s = {}) const {
    return LayOutText(text, *font, s, box);
  }
  // The box is far wider than the short samples used here, so nothing wraps and the layout's width
  // is that of the text itself.
  float Width(const std::string& word) const { return Lay(word, {10000, 100}).size.x; }
  // Picks a line's glyphs by how many line heights their pen lies below the first glyph's, within
  // half a pixel. It reads the default settings, so it suits only layouts with the default pixel
  // size and line spacing, at least one glyph, and ASCII text.
  std::string Letters(const TextLayout& layout, int line) const {
    std::string out;
    const float lineHeight = font->Metrics(settings.pixelSize).LineHeight();
    const float first = layout.glyphs.front().pen.y;
    for (const PlacedGlyph& g : layout.glyphs) {
      if (std::abs(first - g.pen.y - lineHeight * static_cast<float>(line)) < 0.5f)
        out += static_cast<char>(g.codepoint);
    }
    return out;
  }

  FontLibrary fonts{SPELLPATH_ASSETS_DIR};
  const Font* font = nullptr;
  TextSettings settings;
};

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatFitsAndBreaksWordsWiderThanTheBox) {
  // One pixel of slack keeps rounding from pushing "and" to the next line, while "gems" still
  // cannot fit.
  const float width = Width("coins and") + 1.0f;
  const TextLayout wrapped = Lay("coins and gems\nwin", {width, 1000});
  ASSERT_EQ(wrapped.lineCount, 3);
  // Spaces leave no glyphs in the layout, so the words run together here.
  EXPECT_EQ(Letters(wrapped, 0), "coinsand");
  EXPECT_EQ(Letters(wrapped, 1), "gems");
  EXPECT_EQ(Letters(wrapped, 2), "win");

  // There is no space to break at, so the ten letters are cut where the width runs out: four on
  // the first line and the other six on two more.
  const TextLayout broken = Lay("abcdefghij", {Width("abcd") + 1.0f, 1000});
  EXPECT_EQ(broken.lineCount, 3);
  EXPECT_EQ(Letters(broken, 0), "abcd");

  TextSettings overflow;
  overflow.horizontal = HorizontalWrapMode::Overflow;
  EXPECT_EQ(Lay("coins and gems", {width, 1000}, overflow).lineCount, 1);
  EXPECT_GT(Lay("coins and gems", {width, 1000}, overflow).size.x, width);
}

struct AlignmentCase {
  TextAnchor anchor;
  float x;  // where the line starts, as a fraction of the room left beside it
  float y;  // where the block of lines sits, as a fraction of the room left above it (0 top)
};

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlockOfLinesInTheBox) {
  const Vector2 box(400, 300);
  const float lineWidth = Width("LEVEL 12");
  const auto m = font->Metrics(settings.pixelSize);
  // The descent is negative, so subtracting it adds the part below the baseline. A single line
  // counts without any gap to a next one.
  const float blockHeight = m.ascent - m.descent;
  for (const AlignmentCase& c :
       {AlignmentCase{TextAnchor::UpperLeft, 0, 0}, AlignmentCase{TextAnchor::UpperCenter, 0.5f, 0},
        AlignmentCase{TextAnchor::MiddleRight, 1, 0.5f},
        AlignmentCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
        AlignmentCase{TextAnchor::LowerLeft, 0, 1}, AlignmentCase{TextAnchor::LowerRight, 1, 1}}) {
    TextSettings s;
    s.alignment = c.anchor;
    const TextLayout layout = Lay("LEVEL 12  ", box, s);  // trailing spaces do not count
    // Since y points up, a fraction of 0 gives the box's top, 300, and a fraction of 1 gives
    // blockHeight, which rests the block on the bottom. The first baseline lies one ascent below
    // that top.
    const float top = box.y - (box.y - blockHeight) * c.y;
    EXPECT_NEAR(layout.glyphs.front().pen.x, (box.x - lineWidth) * c.x, 0.01f)
        << static_cast<int>(c.anchor);
    EXPECT_NEAR(layout.glyphs.front().pen.y, top - m.ascent, 0.01f) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextLayoutTest, TruncationDropsLinesBelowTheBoxButKeepsTheFirst) {
  const auto m = font->Metrics(settings.pixelSize);
  // The first line needs only ascent to descent, and each further one a full line height. The
  // extra pixel is too little for a third line.
  const float twoLines = (m.ascent - m.descent) + m.LineHeight() + 1.0f;
  EXPECT_EQ(Lay("a\nb\nc\nd", {500, twoLines}).lineCount, 2);
  EXPECT_EQ(Lay("a\nb\nc\nd", {500, 5}).lineCount, 1) << "even a box too low shows a line";
  TextSettings overflow;
  overflow.vertical = VerticalWrapMode::Overflow;
  EXPECT_EQ(Lay("a\nb\nc\nd", {500, twoLines}, overflow).lineCount, 4);
  TextSettings spaced;
  spaced.lineSpacing = 2.0f;
  const TextLayout wide = Lay("a\nb", {500, 1000}, spaced);
  // The newline makes no glyph, so glyphs 0 and 1 are the letters of the two lines.
  EXPECT_NEAR(wide.glyphs[0].pen.y - wide.glyphs[1].pen.y, 2.0f * m.LineHeight(), 0.01f);
}

TEST_F(TextLayoutTest, DecodesUtf8AndShowsWhatItCannotDrawAsAQuestionMark) {
  EXPECT_EQ(DecodeUtf8("é€✓"), std::u32string({0xE9, 0x20AC, 0x2713}));
  // The literal is split because "b" is a hex digit and would be read as part of the \xff escape.
  // The invalid byte gives one replacement character, and the unfinished sequence at the end gives
  // one for each of its two bytes.
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b\xe2\x82"),
            std::u32string({U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  const TextLayout layout =
      Lay("\xe6\xbc\xa2"
          "é",
          {500, 100});  // a CJK character, then é
  ASSERT_EQ(layout.glyphs.size(), 2u);
  // The bytes decode correctly, but the font has no glyph for the character. The layout stores the
  // substitute's code point, not the original one.
  EXPECT_EQ(layout.glyphs[0].codepoint, U'?');
  EXPECT_EQ(layout.glyphs[1].codepoint, 0xE9u);
}

TEST_F(TextLayoutTest, AnAtlasHoldsEveryBakedCharacterInsideItsPicture) {
  const GlyphAtlas* atlas = fonts.Atlas(*font, 36);
  ASSERT_NE(atlas, nullptr);
  // Comparing pointers shows that the second request returns the same atlas instead of baking
  // another.
  EXPECT_EQ(fonts.Atlas(*font, 36), atlas) << "baked once per size";
  for (const char32_t c : {U'A', U'g', char32_t{0x20AC}, char32_t{0x2605}}) {
    const GlyphQuad q = atlas->Quad(c);
    EXPECT_LT(q.min.x, q.max.x);
    EXPECT_LT(q.min.y, q.max.y);
    EXPECT_GE(q.uvMin.x, 0.0f);
    EXPECT_LE(q.uvMax.x, 1.0f);
  }
  EXPECT_LT(atlas->Quad(U'g').min.y, 0.0f) << "a descender goes below the baseline";
  const GlyphQuad unknown = atlas->Quad(0x4E00);
  const GlyphQuad question = atlas->Quad(U'?');
  // A character outside the atlas gets the question mark's picture, so both quads start at the
  // same texture corner.
  EXPECT_EQ(unknown.uvMin, question.uvMin);
}

TEST(FontLibraryTest, AMissingFontIsReportedOnceAndTheGamesOwnIsUsed) {
  // A library of its own, so that no earlier request has used up the single report. The capture
  // starts before the first Get for the same reason.
  FontLibrary fonts(SPELLPATH_ASSETS_DIR);
  engine::ScopedLogCapture log;
  const Font* fallback = fonts.Get("NoSuchFont.ttf", engine::ui::FontStyle::Normal);
  fonts.Get("NoSuchFont.ttf", engine::ui::FontStyle::Normal);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"NoSuchFont.ttf\" is not available"), 1);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->File().filename(), "DejaVuSans.ttf");
  EXPECT_EQ(fonts.Get("", engine::ui::FontStyle::Bold)->File().filename(), "DejaVuSans-Bold.ttf");
}

}  // namespace
