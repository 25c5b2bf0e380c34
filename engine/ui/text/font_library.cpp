#include "engine/ui/text/font_library.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::ui::text {

FontLibrary::FontLibrary(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

std::vector<std::filesystem::path> FontLibrary::SearchPath(const std::string& file) const {
  return {root_ / "fonts" / file, std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file,
          std::filesystem::path("/usr/share/fonts/truetype") / file,
          std::filesystem::path("/usr/local/share/fonts") / file};
}

const Font* FontLibrary::Load(const std::string& file) {
  if (auto found = fonts_.find(file); found != fonts_.end()) return found->second.get();
  std::unique_ptr<Font> font;
  std::string why = "it is in none of:";
  for (const auto& path : SearchPath(file)) {
    if (!std::filesystem::exists(path)) {
      why.append(1, ' ').append(path.string());
      continue;
    }
    auto loaded = Font::Load(path);
    if (loaded) {
      font = std::move(loaded).Value();
      break;
    }
    why = path.string();
    why.append(" does not load: ").append(loaded.Error());
    break;
  }
  if (font == nullptr)
    Log::Error("Text:: The font \"" + file + "\" is not available (" + why + ").");
  return fonts_.emplace(file, std::move(font)).first->second.get();
}

// A named font that loads is returned whatever the style. Otherwise the default for the style is
// tried, and bold finally falls back to the regular default.
const Font* FontLibrary::Get(const std::string& file, FontStyle style) {
  const std::string own = style == FontStyle::Bold ? kDefaultBoldFont : kDefaultFont;
  if (!file.empty()) {
    if (const Font* font = Load(file)) return font;
  }
  if (const Font* font = Load(own)) return font;
  return style == FontStyle::Bold ? Load(kDefaultFont) : nullptr;
}

const GlyphAtlas* FontLibrary::Atlas(const Font& font, int pixelSize) {
  // Clamped before the key is made, so sizes 300 and 256 share one atlas.
  const int size = std::clamp(pixelSize, 4, 256);
  const auto key = std::make_pair(&font, size);
  if (auto found = atlases_.find(key); found != atlases_.end()) return found->second.get();
  auto atlas = GlyphAtlas::Bake(font, size);
  if (atlas == nullptr)
    Log::Error("Text:: The characters of " + font.File().string() + " at " + std::to_string(size) +
               " pixels do not fit an atlas; texts of that size are not "
               "drawn.");
  return atlases_.emplace(key, std::move(atlas)).first->second.get();
}

}  // namespace engine::ui::text
