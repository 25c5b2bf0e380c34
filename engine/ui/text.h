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

// What a text does with a line wider than its rectangle: break it at spaces (a word longer than
// the width at a letter), or let it run on.
enum class HorizontalWrapMode { Wrap, Overflow };
// What it does with lines below its rectangle: leave them out (the first line always shows), or
// show them anyway.
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold };

// A line (or lines) of text in its rectangle, in the graphic's colour. Texts are not touch
// targets unless asked: a label on a button lets the touch through to the button. `FontSize` is
// the height of a line in pixels of the canvas (so it scales with it); "\n" starts a new line.
// `Font` names a font file (looked for under fonts/ of the content, then among the system's
// fonts); empty uses the game's own. A text over the 3D view can cast a drop shadow: the same
// glyphs drawn first, `ShadowOffset` canvas pixels away (y up), in `ShadowColor`.
class Text final : public Graphic {
 public:
  Text();
  // Content fields: those of every graphic, and "text", "fontSize", "alignment",
  // "horizontalOverflow", "verticalOverflow", "lineSpacing", "fontStyle", "font", "shadow",
  // "shadowColor", "shadowOffset".
  static void Describe(assets::TypeDescription<Text>& d);

  const std::string& GetText() const noexcept { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int FontSize() const noexcept { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor Alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalWrapMode HorizontalOverflow() const noexcept { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
  VerticalWrapMode VerticalOverflow() const noexcept { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
  // Line height as a factor of the font's own.
  float LineSpacing() const noexcept { return lineSpacing_; }
  void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
  FontStyle GetFontStyle() const noexcept { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  const std::string& Font() const noexcept { return font_; }
  void SetFont(std::string file) { font_ = std::move(file); }
  bool HasShadow() const noexcept { return shadow_; }
  void SetShadow(bool on) { shadow_ = on; }
  const engine::Color& ShadowColor() const noexcept { return shadowColor_; }
  void SetShadowColor(const engine::Color& color) { shadowColor_ = color; }
  Vector2 ShadowOffset() const noexcept { return shadowOffset_; }
  void SetShadowOffset(Vector2 offset) { shadowOffset_ = offset; }

 private:
  std::string text_;
  int fontSize_ = 36;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
  FontStyle fontStyle_ = FontStyle::Normal;
  std::string font_;
  bool shadow_ = false;
  engine::Color shadowColor_{0.0f, 0.0f, 0.0f, 0.7f};
  Vector2 shadowOffset_{2.0f, -2.0f};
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

template <>
struct engine::assets::EnumNames<engine::ui::HorizontalWrapMode> {
  using T = engine::ui::HorizontalWrapMode;
  static constexpr EnumEntry<T> kEntries[] = {{"Wrap", T::Wrap}, {"Overflow", T::Overflow}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

template <>
struct engine::assets::EnumNames<engine::ui::VerticalWrapMode> {
  using T = engine::ui::VerticalWrapMode;
  static constexpr EnumEntry<T> kEntries[] = {{"Truncate", T::Truncate}, {"Overflow", T::Overflow}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

template <>
struct engine::assets::EnumNames<engine::ui::FontStyle> {
  using T = engine::ui::FontStyle;
  static constexpr EnumEntry<T> kEntries[] = {{"Normal", T::Normal}, {"Bold", T::Bold}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};
