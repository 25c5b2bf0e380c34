#include "engine/ui/text.h"

#include <cmath>
#include <string>

namespace engine::ui {

namespace {

// A shadow further than this from its glyphs no longer reads as theirs.
constexpr float kMaxShadowOffset = 16.0f;

std::string CheckShadowColor(const engine::Color& c) {
  for (const float v : {c.r, c.g, c.b, c.a}) {
    if (!(v >= 0.0f && v <= 1.0f)) return "expected colour components from 0 to 1";
  }
  return {};
}

std::string CheckShadowOffset(const Vector2& offset) {
  for (const float v : {offset.x, offset.y}) {
    if (!(std::abs(v) <= kMaxShadowOffset))
      return "expected an offset from -" + std::to_string(static_cast<int>(kMaxShadowOffset)) +
             " to " + std::to_string(static_cast<int>(kMaxShadowOffset)) + " pixels on each axis";
  }
  return {};
}

}  // namespace

Text::Text() {
  SetRaycastTarget(false);
}

void Text::Describe(assets::TypeDescription<Text>& d) {
  d.Inherit<Graphic>()
      .Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize_)
      .Field("alignment", &Text::alignment_)
      .Field("horizontalOverflow", &Text::horizontalOverflow_)
      .Field("verticalOverflow", &Text::verticalOverflow_)
      .Field("lineSpacing", &Text::lineSpacing_)
      .Field("fontStyle", &Text::fontStyle_)
      .Field("font", &Text::font_)
      .Field("shadow", &Text::shadow_)
      .Field("shadowColor", &Text::shadowColor_, CheckShadowColor)
      .Field("shadowOffset", &Text::shadowOffset_, CheckShadowOffset);
}

}  // namespace engine::ui
