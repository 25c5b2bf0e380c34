#include "engine/render/gl/image_file.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>

namespace engine::render::gl {

std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file) {
  int w = 0;
  int h = 0;
  int channels = 0;
  if (stbi_info(file.c_str(), &w, &h, &channels) == 0) return std::nullopt;
  return ImageSize{w, h};
}

Result<Image> ReadImage(const std::filesystem::path& file) {
  int w = 0;
  int h = 0;
  int channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &w, &h, &channels, 4),
                                                 stbi_image_free);
  if (data == nullptr)
    return Failure{stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unreadable"};
  Image image;
  image.size = {w, h};
  image.pixels.assign(data.get(),
                      data.get() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  return image;
}

Result<void> WritePng(const std::filesystem::path& file, const Image& image) {
  if (image.size.width <= 0 || image.size.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.size.width) *
                                 static_cast<std::size_t>(image.size.height) * 4)
    return Failure{"the picture is empty"};
  if (stbi_write_png(file.c_str(), image.size.width, image.size.height, 4, image.pixels.data(),
                     image.size.width * 4) == 0)
    return Failure{"the file could not be written"};
  return {};
}

}  // namespace engine::render::gl
