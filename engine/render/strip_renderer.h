#pragma once

#include "engine/assets/describe.h"
#include "engine/render/renderer.h"

namespace engine::render {

// A ribbon drawn through points, with a width and a colour that run from its first point to its
// last: what lines and trails share.
class StripRenderer : public Renderer {
 public:
  // Content fields: those of every renderer, and "startWidth", "endWidth", "startColor",
  // "endColor".
  static void Describe(assets::TypeDescription<StripRenderer>& d);

  float StartWidth() const noexcept { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float EndWidth() const noexcept { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  const Color& StartColor() const noexcept { return startColor_; }
  void SetStartColor(const Color& color) { startColor_ = color; }
  const Color& EndColor() const noexcept { return endColor_; }
  void SetEndColor(const Color& color) { endColor_ = color; }

 private:
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Colors::White;
  Color endColor_ = Colors::White;
};

}  // namespace engine::render
