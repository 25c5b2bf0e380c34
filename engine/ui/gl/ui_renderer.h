#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/ui/gl/ui_draw_list.h"

namespace engine::ui::gl {

// Draws interface triangles over the picture with OpenGL: one draw call per batch, blended, with
// the batch's clipping rectangle as the scissor. Glyph atlases are uploaded on first use.
class UiRenderer {
 public:
  // Null, with `error` saying why, when its shaders do not build on this context.
  static std::unique_ptr<UiRenderer> Create(render::gl::TextureCache& textures, std::string& error);
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Into an area of `width` x `height` pixels of the current framebuffer, its left edge `left`
  // pixels in. `layout` is the size in pixels the list was laid out for (the area's own unless
  // given): a list laid out for another screen is drawn scaled to the area.
  void Draw(const UiDrawList& list, int width, int height, render::gl::DrawStats& stats,
            std::optional<Vector2> layout = std::nullopt, int left = 0);

 private:
  explicit UiRenderer(render::gl::TextureCache& textures) : textures_(&textures) {}
  GLuint TextureOf(const UiTexture& texture);

  render::gl::TextureCache* textures_;
  render::gl::Program program_;
  GLint screenSize_ = -1;
  GLint sampler_ = -1;
  render::gl::VertexArray vao_;
  render::gl::Buffer buffer_;
  std::map<const text::GlyphAtlas*, render::gl::TextureObject> atlases_;
};

}  // namespace engine::ui::gl
