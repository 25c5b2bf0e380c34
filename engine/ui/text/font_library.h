#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine::ui::text {

// The fonts texts name, found by file name under the content's fonts/ folder, then in the
// system's font folders, and their atlases by pixel size; loaded on first use and kept. The
// game's own font is DejaVu Sans (bold: DejaVu Sans Bold). A font that cannot be found is
// reported once; texts that name it use the game's own, and without that they are not drawn.
class FontLibrary {
 public:
  static constexpr const char* kDefaultFont = "DejaVuSans.ttf";
  static constexpr const char* kDefaultBoldFont = "DejaVuSans-Bold.ttf";

  explicit FontLibrary(std::filesystem::path contentRoot);

  // The font for a text's font file and style, or null.
  const Font* Get(const std::string& file, FontStyle style);
  // The atlas of `font` at `pixelSize` (clamped to 4..256), or null if it cannot be baked.
  const GlyphAtlas* Atlas(const Font& font, int pixelSize);

  // Where a font file is looked for, in order.
  std::vector<std::filesystem::path> SearchPath(const std::string& file) const;

 private:
  const Font* Load(const std::string& file);

  std::filesystem::path root_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;  // null: looked for, not found
  std::map<std::pair<const Font*, int>, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine::ui::text
