/*
 * Fills numbered placeholders in one pass over the pattern; argument texts are not scanned again,
 * so braces inside them stay as they are.
 */
#include "game/core/utility/text_format.h"

#include <charconv>

namespace Utility {

std::string FormatIndexed(std::string_view pattern, std::span<const std::string> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Doubled braces are tested first, so "{{0}}" gives "{0}" and not an argument.
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = pattern.find('}', i + 1);
      std::size_t index = 0;
      if (close != std::string_view::npos) {
        const char* first = pattern.data() + i + 1;
        const char* last = pattern.data() + close;
        const auto [end, error] = std::from_chars(first, last, index);
        // The number must fill the whole space between the braces: "{}", "{0:x}" and "{ 1}" are
        // kept as written.
        if (error == std::errc{} && end == last && first != last && index < arguments.size()) {
          out += arguments[index];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace Utility
