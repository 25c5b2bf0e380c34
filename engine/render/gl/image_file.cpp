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

std::optional<Image> ReadImage(const std::filesystem::path& file, std::string& error) {
  int w = 0;
  int h = 0;
  int channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(file.c_str(), &w, &h, &channels, 4),
                                                 stbi_image_free);
  if (data == nullptr) {
    error = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unreadable";
    return std::nullopt;
  }
  Image image;
  image.size = {w, h};
  image.pixels.assign(data.get(),
                      data.get() + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  return image;
}

bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error) {
  if (image.size.width <= 0 || image.size.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.size.width) *
                                 static_cast<std::size_t>(image.size.height) * 4) {
    error = "the picture is empty";
    return false;
  }
  if (stbi_write_png(file.c_str(), image.size.width, image.size.height, 4, image.pixels.data(),
                     image.size.width * 4) == 0) {
    error = "the file could not be written";
    return false;
  }
  return true;
}

}  // namespace engine::render::gl
