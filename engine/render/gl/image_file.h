#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"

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
// The picture, or why it cannot be read.
Result<Image> ReadImage(const std::filesystem::path& file);
// Writes rows from the top as PNG.
Result<void> WritePng(const std::filesystem::path& file, const Image& image);

}  // namespace engine::render::gl
