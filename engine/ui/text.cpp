#include "engine/ui/text.h"

namespace engine::ui {

Text::Text() {
  SetRaycastTarget(false);
}

void Text::Describe(assets::TypeDescription<Text>& d) {
  d.Inherit<Graphic>()
      .Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize_)
      .Field("alignment", &Text::alignment_);
}

}  // namespace engine::ui
