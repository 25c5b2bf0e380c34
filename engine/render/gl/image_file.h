#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::render::gl {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// An RGBA picture, 8 bits a channel, rows from the top.
struct Image {
  ImageSize size;
  std::vector<std::uint8_t> pixels;
};

// The size of a picture file from its header, or nullopt if it is not one stb can read.
std::optional<ImageSize> ReadImageSize(const std::filesystem::path& file);
// The picture, or nullopt with `error` saying why.
std::optional<Image> ReadImage(const std::filesystem::path& file, std::string& error);
// Writes rows from the top as PNG; false with `error` on failure.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string& error);

}  // namespace engine::render::gl
