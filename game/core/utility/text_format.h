#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/core/utility/to_text.h"

namespace Utility {

// Fills "{0}", "{1}"... of a pattern with the texts of the arguments ("LEVEL {0}" with 3 gives
// "LEVEL 3"); "{{" and "}}" stand for braces. A placeholder without an argument of its number,
// or a brace that opens no placeholder, is kept as written, so a faulty pattern still shows.
std::string FormatIndexed(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string TextFormat(std::string_view pattern, const Args&... args) {
  std::array<std::string, sizeof...(Args)> texts;
  [[maybe_unused]] std::size_t i = 0;
  (AppendText(texts[i++], args), ...);
  return FormatIndexed(pattern, texts);
}

}  // namespace Utility
