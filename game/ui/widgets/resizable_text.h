#pragma once

#include <string>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace UI {

// A text box that widens with its text: `SetText` gives the rectangle `_symbolLength` per
// character (letters, not bytes); the height stays.
class ResizableText final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<ResizableText>& d);

  void SetText(std::string text);

  engine::Ref<engine::ui::Text> _text;
  float _symbolLength = 20.0f;
  engine::Ref<engine::ui::RectTransform> _rectTransform;
};

}  // namespace UI
