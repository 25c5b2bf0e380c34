// Writes every interface picture of the game under the given content folder: each picture as a
// PNG, with the texture asset that names it and the sprite asset the interface references (see
// assets/README.md).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/render/gl/image_file.h"
#include "tools/icongen/icons.h"

namespace {

bool WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: spellpath-icongen ASSETS_DIR\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  int failures = 0;
  for (const icongen::Icon& icon : icongen::AllIcons()) {
    const std::filesystem::path png = root / (icon.path + ".png");
    std::filesystem::create_directories(png.parent_path());
    engine::render::gl::Image image;
    image.size = {icon.canvas.Width(), icon.canvas.Height()};
    image.pixels = icon.canvas.Pixels();
    std::string error;
    const std::string texturePath = icon.path + ".texture.json";
    const bool written =
        engine::render::gl::WritePng(png, image, error) &&
        WriteText(root / texturePath, "{\"type\": \"Texture\", \"fields\": {\"image\": \"" +
                                          icon.path + ".png\"}}\n") &&
        WriteText(root / (icon.path + ".json"),
                  "{\"type\": \"Sprite\", \"fields\": {\"texture\": \"" + texturePath + "\"}}\n");
    if (!written) {
      std::cerr << png.string() << ": " << (error.empty() ? "cannot be written" : error) << "\n";
      ++failures;
      continue;
    }
    std::cout << png.string() << "\n";
  }
  return failures == 0 ? 0 : 1;
}
