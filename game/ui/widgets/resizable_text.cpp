#include "game/ui/widgets/resizable_text.h"

#include <cstddef>
#include <utility>

namespace UI {

namespace {
// Characters of a UTF-8 text: every byte that does not continue a character.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}
}  // namespace

void ResizableText::Describe(engine::assets::TypeDescription<ResizableText>& d) {
  d.Field("_text", &ResizableText::_text)
      .Field("_symbolLength", &ResizableText::_symbolLength)
      .Field("_rectTransform", &ResizableText::_rectTransform);
}

void ResizableText::SetText(std::string text) {
  if (engine::ui::RectTransform* rect = _rectTransform.Get()) {
    const float width = _symbolLength * static_cast<float>(CharacterCount(text));
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
  if (engine::ui::Text* label = _text.Get()) label->SetText(std::move(text));
}

}  // namespace UI
