/*
 * Sets a text's touch default and adds its own content fields to those of a graphic.
 */
#include "engine/ui/text.h"

namespace engine::ui {

Text::Text() {
  SetRaycastTarget(false);
}

// Enumerator names come from the EnumNames tables in the header.
void Text::Describe(assets::TypeDescription<Text>& d) {
  d.Inherit<Graphic>()
      .Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize_)
      .Field("alignment", &Text::alignment_)
      .Field("horizontalOverflow", &Text::horizontalOverflow_)
      .Field("verticalOverflow", &Text::verticalOverflow_)
      .Field("lineSpacing", &Text::lineSpacing_)
      .Field("fontStyle", &Text::fontStyle_)
      .Field("font", &Text::font_);
}

}  // namespace engine::ui
