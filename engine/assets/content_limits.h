#pragma once

#include <cstddef>

namespace engine::assets {

// How far a content file may go. Content comes from files anyone can edit, so every size it
// asks for is checked against these before anything is allocated for it; past a limit the load
// reports the place and the limit, and the file fails as any broken file does. Each is far
// beyond what the game's own content needs (its largest scene is about 20 KB, 200 objects).
struct ContentLimits {
  // Bytes of one file; a larger one is not read.
  static constexpr std::size_t MaxFileBytes = std::size_t{8} << 20;
  // Arrays and objects inside one another. Readers of content recurse, so this also bounds
  // their stack.
  static constexpr int MaxNestingDepth = 256;
  // Characters of one string.
  static constexpr std::size_t MaxStringLength = std::size_t{64} << 10;
  // Elements of one list, and members of one object.
  static constexpr std::size_t MaxListLength = 100'000;
  // Objects one scene or template builds, templates it places included.
  static constexpr std::size_t MaxObjectsPerScene = 20'000;
};

}  // namespace engine::assets
