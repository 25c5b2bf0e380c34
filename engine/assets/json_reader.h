#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/read_context.h"

namespace engine::assets {

// One problem of a JSON text: where (a byte offset, or the JSON pointer of the place) and what.
struct JsonProblem {
  std::string message;
  std::optional<std::size_t> offset;
  std::string pointer;
};

// Parses a content file's text strictly, within ContentLimits: syntax errors and numbers out of
// range (1e999) with their offset; duplicate keys, strings, lists and nesting past their limits
// with their place. Never throws. The document is usable only when `problems` stays empty.
Json ParseContentJson(std::string_view text, std::vector<JsonProblem>& problems);

}  // namespace engine::assets
