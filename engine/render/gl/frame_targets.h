#pragma once

#include <array>

#include "engine/render/gl/gl_objects.h"

namespace engine::render::gl {

// A texture to draw into: `internalFormat` such as GL_RGBA16F, sampled with linear filtering and
// clamped at its edges.
TextureObject MakeTargetTexture(GLint internalFormat, int width, int height, GLenum format,
                                GLenum type);

// What a frame draws into before the screen: the scene in linear light and its glow, both in
// floating point, with their depth; the glow's bloom in halving sizes; and the sun's shadow map.
// Remade when the picture's size changes.
class FrameTargets {
 public:
  static constexpr int kBloomLevels = 5;

  // False, with `error`, when this context cannot draw into floating-point pictures.
  bool Resize(int width, int height, std::string& error);
  bool MakeShadowMap(int size, std::string& error);

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  GLuint SceneFramebuffer() const noexcept { return scene_.Get(); }
  GLuint SceneColor() const noexcept { return color_.Get(); }
  GLuint SceneGlow() const noexcept { return glow_.Get(); }

  struct Level {
    Framebuffer framebuffer;
    TextureObject texture;
    int width = 1;
    int height = 1;
  };
  const std::array<Level, kBloomLevels>& Bloom() const noexcept { return bloom_; }

  GLuint ShadowFramebuffer() const noexcept { return shadow_.Get(); }
  GLuint ShadowMap() const noexcept { return shadowDepth_.Get(); }
  int ShadowSize() const noexcept { return shadowSize_; }

 private:
  int width_ = 0;
  int height_ = 0;
  Framebuffer scene_;
  TextureObject color_;
  TextureObject glow_;
  TextureObject depth_;
  std::array<Level, kBloomLevels> bloom_;
  Framebuffer shadow_;
  TextureObject shadowDepth_;
  int shadowSize_ = 0;
};

}  // namespace engine::render::gl
