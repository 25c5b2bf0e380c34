#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace spellpath_tool {

// "/Root/Child", as the validator's messages show objects. (Built by appending: g++ 12 warns
// falsely about `"/" + text` in optimised builds.)
inline std::string ObjectPath(const engine::GameObject& object) {
  std::string path(1, '/');
  return path.append(object.Path());
}

}  // namespace spellpath_tool
