#include "engine/render/gl/frame_targets.h"

#include <algorithm>
#include <string>

namespace engine::render::gl {

namespace {

Framebuffer MakeFramebuffer() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  return Framebuffer(name);
}

bool Complete(const char* what, std::string& error) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  error = std::string("the ") + what + " cannot be drawn into on this context (status " +
          std::to_string(status) + ")";
  return false;
}

}  // namespace

TextureObject MakeTargetTexture(GLint internalFormat, int width, int height, GLenum format,
                                GLenum type) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, type, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return TextureObject(name);
}

bool FrameTargets::Resize(int width, int height, std::string& error) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == width_ && height == height_) return true;
  width_ = width;
  height_ = height;
  color_ = MakeTargetTexture(GL_RGBA16F, width, height, GL_RGBA, GL_HALF_FLOAT);
  glow_ = MakeTargetTexture(GL_RGBA16F, width, height, GL_RGBA, GL_HALF_FLOAT);
  depth_ =
      MakeTargetTexture(GL_DEPTH_COMPONENT24, width, height, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
  scene_ = MakeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, scene_.Get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Get(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, glow_.Get(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Get(), 0);
  const GLenum both[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
  glDrawBuffers(2, both);
  if (!Complete("scene's picture", error)) return false;
  for (int i = 0; i < kBloomLevels; ++i) {
    Level& level = bloom_[static_cast<std::size_t>(i)];
    level.width = std::max(1, width >> (i + 1));
    level.height = std::max(1, height >> (i + 1));
    level.texture =
        MakeTargetTexture(GL_R11F_G11F_B10F, level.width, level.height, GL_RGB, GL_HALF_FLOAT);
    level.framebuffer = MakeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, level.framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, level.texture.Get(),
                           0);
    if (!Complete("bloom's picture", error)) return false;
  }
  return true;
}

bool FrameTargets::MakeShadowMap(int size, std::string& error) {
  shadowSize_ = size;
  shadowDepth_ =
      MakeTargetTexture(GL_DEPTH_COMPONENT24, size, size, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
  // Read as a comparison with the depth looked up: filtered, it is 0 to 1 lit between texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  shadow_ = MakeFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_.Get());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_.Get(), 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  return Complete("shadow map", error);
}

}  // namespace engine::render::gl
