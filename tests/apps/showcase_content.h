#pragma once

#include <filesystem>

namespace testing_support {

// The game's content with the busiest stop of a level as its main scene, in `folder` (made
// afresh): every content folder of the game linked in, the stop's own materials and pictures
// under showcase/, and its scene as scenes/Main.json. `assets` is the game's content folder,
// `showcase` the stop's (tests/data/window).
std::filesystem::path MakeShowcaseContent(const std::filesystem::path& folder,
                                          const std::filesystem::path& assets,
                                          const std::filesystem::path& showcase);

}  // namespace testing_support
