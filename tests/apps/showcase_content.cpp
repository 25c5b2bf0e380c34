/*
 * Rebuilds the folder out of symbolic links to the assets, but makes `scenes` a real directory, so
 * that another Main.json can be put there without touching the game's own.
 */
#include "tests/apps/showcase_content.h"

namespace testing_support {

namespace fs = std::filesystem;

fs::path MakeShowcaseContent(const fs::path& folder, const fs::path& assets,
                             const fs::path& showcase) {
  // Removes links left by an earlier run without following them.
  fs::remove_all(folder);
  fs::create_directories(folder / "scenes");
  for (const auto& entry : fs::directory_iterator(assets)) {
    if (entry.path().filename() != "scenes")
      fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  }
  fs::create_directory_symlink(showcase, folder / "showcase");
  fs::create_symlink(showcase / "scenes" / "Main.json", folder / "scenes" / "Main.json");
  return folder;
}

}  // namespace testing_support
