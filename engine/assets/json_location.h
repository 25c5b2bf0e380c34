#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::assets {

// A place in a JSON text, 1-based, for messages.
struct TextLocation {
  int line = 1;
  int column = 1;
};

TextLocation LocationOfOffset(std::string_view text, std::size_t offset);

// Where the value at a JSON pointer ("/objects/3/name") starts in `text`. The text must be valid
// JSON; if the pointer leads nowhere, the location of the deepest value it reached.
TextLocation LocateJsonPointer(std::string_view text, std::string_view pointer);

// "/objects/3" + "name" with '~' and '/' escaped as JSON pointers want them.
std::string AppendPointer(std::string_view pointer, std::string_view token);
std::string AppendPointer(std::string_view pointer, std::size_t index);

}  // namespace engine::assets
