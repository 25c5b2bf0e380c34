#include "engine/render/gl/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/material.h"

namespace engine::render::gl {

namespace {

// Rows from the bottom, as OpenGL reads them.
std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> pixels, int rowBytes) {
  // With 3 rows, output row 0 takes input row 2. A row size of 0 gives no rows instead of a
  // division by zero.
  std::vector<std::uint8_t> flipped(pixels.size());
  const auto row = static_cast<std::size_t>(rowBytes);
  const std::size_t rows = row > 0 ? pixels.size() / row : 0;
  for (std::size_t y = 0; y < rows; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>((rows - 1 - y) * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(y * row));
  return flipped;
}

// Alpha falls as (1 - d)^2 from the centre: d = 0.5 gives 0.25, stored as 64. Clamping d to 1
// keeps the corners empty, as the square would rise again beyond the rim. Colour stays white
// throughout, so filtering does not darken the edge.
Image SoftDotImage() {
  constexpr int kSize = 64;
  Image image;
  image.size = {kSize, kSize};
  image.pixels.resize(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      const float a = (1.0f - d) * (1.0f - d);
      std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * kSize + x) * 4)];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
  }
  return image;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {
  Image white;
  white.size = {1, 1};
  white.pixels = {255, 255, 255, 255};
  white_ = Upload(white, false);
  softDot_ = Upload(SoftDotImage(), true);
}

TextureObject TextureCache::Upload(const Image& image, bool mipmaps) {
  GLuint name = 0;
  glGenTextures(1, &name);
  TextureObject texture(name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // OpenGL takes the first row as v = 0, while the image starts at its top.
  const std::vector<std::uint8_t> rows = FlipRows(image.pixels, image.size.width * 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size.width, image.size.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, rows.data());
  // A mipmap filter on a texture without mipmaps would leave it incomplete, and it would not
  // sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return texture;
}

TextureObject TextureCache::UploadAlpha(std::span<const std::uint8_t> pixels, ImageSize size) {
  // White with the coverage as alpha, in RGBA: WebGL has no channel swizzles to read one channel
  // as alpha.
  std::vector<std::uint8_t> rgba(pixels.size() * 4, 255);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    rgba[i * 4 + 3] = pixels[i];
  GLuint name = 0;
  glGenTextures(1, &name);
  TextureObject texture(name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

const TextureCache::Entry* TextureCache::Find(const Texture* texture) {
  if (texture == nullptr) return nullptr;
  auto found = entries_.find(texture);
  if (found == entries_.end()) {
    Entry entry;
    if (auto image = ReadImage(root_ / texture->Image())) {
      entry.texture = Upload(*image, true);
      entry.size = image->size;
    } else {
      Log::Warning("Texture:: The picture \"" + texture->Image() + "\" does not load (" +
                   image.Error() + "); it is drawn white.");
    }
    found = entries_.emplace(texture, std::move(entry)).first;
  }
  return found->second.texture ? &found->second : nullptr;
}

GLuint TextureCache::Get(const Texture* texture) {
  const Entry* entry = Find(texture);
  return entry != nullptr ? entry->texture.Get() : white_.Get();
}

ImageSize TextureCache::SizeOf(const Texture* texture) {
  const Entry* entry = Find(texture);
  return entry != nullptr ? entry->size : ImageSize{1, 1};
}

}  // namespace engine::render::gl
