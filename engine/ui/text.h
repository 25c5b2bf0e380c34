#pragma once

#include <span>
#include <string>

#include "engine/assets/describe.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// Where a text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A line (or lines) of text in its rectangle, in the graphic's colour. Texts are not touch
// targets unless asked: a label on a button lets the touch through to the button.
class Text final : public Graphic {
 public:
  Text();
  static void Describe(assets::TypeDescription<Text>& d);

  const std::string& GetText() const noexcept { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int FontSize() const noexcept { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor Alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

 private:
  std::string text_;
  int fontSize_ = 36;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine::ui

template <>
struct engine::assets::EnumNames<engine::ui::TextAnchor> {
  using T = engine::ui::TextAnchor;
  static constexpr EnumEntry<T> kEntries[] = {
      {"UpperLeft", T::UpperLeft},       {"UpperCenter", T::UpperCenter},
      {"UpperRight", T::UpperRight},     {"MiddleLeft", T::MiddleLeft},
      {"MiddleCenter", T::MiddleCenter}, {"MiddleRight", T::MiddleRight},
      {"LowerLeft", T::LowerLeft},       {"LowerCenter", T::LowerCenter},
      {"LowerRight", T::LowerRight}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};
