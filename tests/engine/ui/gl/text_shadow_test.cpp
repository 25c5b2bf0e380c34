// A text's drop shadow: off unless asked, drawn behind the glyphs as the same glyphs moved by
// its offset at the canvas's scale, and refused when its numbers cannot be drawn.
#include <gtest/gtest.h>

#include "engine/assets/read_context.h"
#include "engine/assets/type_description.h"
#include "engine/ui/gl/ui_collector.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font_library.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector4;

class TextShadow : public testing_support::UiFixture {
 protected:
  TextShadow() {
    canvas->SetScaleFactor(2.0f);
    label = &Box("Label", {10, 10}, {300, 60}).GetGameObject().AddComponent<engine::ui::Text>();
    label->SetText("LEVEL 7");
    label->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
  }
  engine::ui::gl::UiDrawList Collect() {
    engine::ui::gl::UiDrawList list;
    collector.Collect(world, list);
    return list;
  }

  engine::ui::text::FontLibrary fonts{SPELLPATH_ASSETS_DIR};
  engine::ui::gl::UiCollector collector{fonts, [](const engine::render::Texture*) {
                                          return engine::render::gl::ImageSize{1, 1};
                                        }};
  engine::ui::Text* label = nullptr;
};

TEST_F(TextShadow, IsOffUnlessAskedAndDrawsTheGlyphsOffsetBehindThem) {
  const std::size_t plain = Collect().vertices.size();
  ASSERT_GT(plain, 0u) << "DejaVu Sans is missing: run scripts/setup";

  label->SetShadow(true);
  label->SetShadowColor({0.1f, 0.0f, 0.0f, 0.8f});
  label->SetShadowOffset({3.0f, -2.0f});
  const engine::ui::gl::UiDrawList shaded = Collect();
  ASSERT_EQ(shaded.vertices.size(), 2 * plain);
  for (std::size_t i = 0; i < plain; ++i) {
    const auto& shadow = shaded.vertices[i];
    const auto& glyph = shaded.vertices[plain + i];
    // The canvas draws at twice its size, and so does the offset.
    EXPECT_NEAR(shadow.position.x - glyph.position.x, 6.0f, 1e-3f);
    EXPECT_NEAR(shadow.position.y - glyph.position.y, -4.0f, 1e-3f);
    EXPECT_EQ(shadow.uv, glyph.uv);
    EXPECT_EQ(shadow.color, Vector4(0.1f, 0.0f, 0.0f, 0.4f)) << "the text's alpha fades it";
    EXPECT_EQ(glyph.color, Vector4(1.0f, 1.0f, 1.0f, 0.5f));
  }
}

struct FieldCase {
  const char* json;
  bool refused;
};

TEST_F(TextShadow, FieldsItCannotDrawAreRefusedAndKeepTheirDefault) {
  for (const FieldCase& c : {FieldCase{R"({"shadowColor": [0, 0, 0, 1.5]})", true},
                             FieldCase{R"({"shadowColor": [-0.2, 0, 0, 1]})", true},
                             FieldCase{R"({"shadowOffset": [40, -2]})", true},
                             FieldCase{R"({"shadowOffset": [2, -1e9]})", true},
                             FieldCase{R"({"shadow": true, "shadowColor": [0.2, 0.1, 0, 0.9],
                                           "shadowOffset": [-3, 4]})",
                                       false}}) {
    SCOPED_TRACE(c.json);
    engine::ui::Text text;
    engine::assets::LoadReport report;
    engine::assets::ReadContext context(report, "label.json", c.json, nullptr);
    engine::assets::DescriptionOf<engine::ui::Text>().ReadFields(
        &text, engine::assets::Json::parse(c.json), context, false);
    EXPECT_EQ(report.HasErrors(), c.refused) << report.ToString();
    if (c.refused) {
      EXPECT_EQ(text.ShadowColor(), (engine::Color{0.0f, 0.0f, 0.0f, 0.7f}));
      EXPECT_EQ(text.ShadowOffset(), Vector2(2.0f, -2.0f));
    } else {
      EXPECT_TRUE(text.HasShadow());
      EXPECT_EQ(text.ShadowOffset(), Vector2(-3.0f, 4.0f));
    }
  }
}

}  // namespace
