#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gl/image_file.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gl/ui_draw_list.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {
class Graphic;
class Image;
class Text;
namespace text {
class FontLibrary;
}
}  // namespace engine::ui

namespace engine::ui::gl {

// Turns the interface into a frame's triangles: every root canvas from back to front (the order
// touches see them in), each depth first in hierarchy order, so later objects are in front.
// A graphic is drawn in its colour, times the tint its widget's state gives it, times the alpha
// of its canvas groups, clipped by every rect mask above it. Images draw their sprite (or plain
// colour without one) simple, sliced by the sprite's borders, tiled, or filled part way; texts
// are laid out in their rectangle with their font.
class UiCollector {
 public:
  // The size in pixels of a sprite's picture (the window's texture cache knows it).
  using ImageSizes = std::function<render::gl::ImageSize(const render::Texture*)>;

  UiCollector(text::FontLibrary& fonts, ImageSizes sizes);

  void Collect(World& world, UiDrawList& out);
  // A text outside the interface (the window's own labels), in screen pixels.
  void AddText(std::string_view text, const Rect& box, const text::TextSettings& settings,
               const engine::Color& color, UiDrawList& out);

 private:
  struct Tint {
    const Graphic* graphic;
    engine::Color color;
  };
  void Visit(const GameObject& object, CanvasGroup::Combined groups, std::optional<Rect> clip,
             UiDrawList& out);
  engine::Color ColorOf(const Graphic& graphic, float alpha) const;
  void DrawImage(const Image& image, const Vector4& color, const std::optional<Rect>& clip,
                 UiDrawList& out);
  void DrawText(const Text& text, const Vector4& color, const std::optional<Rect>& clip,
                UiDrawList& out);
  void DrawGlyphs(const text::TextLayout& layout, const text::Font& font, int pixelSize,
                  Vector2 origin, const Vector4& color, const std::optional<Rect>& clip,
                  UiDrawList& out);

  text::FontLibrary* fonts_;
  ImageSizes sizes_;
  std::vector<Tint> tints_;
};

}  // namespace engine::ui::gl
