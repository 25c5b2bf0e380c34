#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <unordered_map>

#include "engine/render/gl/gl_objects.h"
#include "engine/render/gl/image_file.h"

namespace engine::render {
class Texture;
}

namespace engine::render::gl {

// The OpenGL textures of the content's pictures, loaded on first use from the content folder
// and kept until the cache goes. A picture that does not load is reported once and drawn white.
// Also the built-in textures: plain white and the soft round dot particles use.
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path contentRoot);

  // The texture of `texture` (white for null or a picture that failed).
  GLuint Get(const Texture* texture);
  // Its size in pixels (1 x 1 for white).
  ImageSize SizeOf(const Texture* texture);
  GLuint White() const noexcept { return white_.Get(); }
  GLuint SoftDot() const noexcept { return softDot_.Get(); }

  // An RGBA texture from pixels with rows from the top, drawn with v = 0 at the bottom row.
  static TextureObject Upload(const Image& image, bool mipmaps);
  // A one-channel texture read as white with that alpha (glyph atlases), as laid out: v = 0 is
  // its first row.
  static TextureObject UploadAlpha(std::span<const std::uint8_t> pixels, ImageSize size);

 private:
  struct Entry {
    TextureObject texture;
    ImageSize size{1, 1};
  };
  const Entry* Find(const Texture* texture);

  std::filesystem::path root_;
  std::unordered_map<const Texture*, Entry> entries_;
  TextureObject white_;
  TextureObject softDot_;
};

}  // namespace engine::render::gl
