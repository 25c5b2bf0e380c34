/*
 * Cuts a text into views by searching from one separator to the next.
 */
#include "game/core/utility/string_extensions.h"

namespace Utility {

void StringExtensions::BufferSplit(std::string_view text, char separator,
                                   std::vector<std::string_view>& list) {
  list.clear();
  std::size_t start = 0;
  for (std::size_t end = text.find(separator); end != std::string_view::npos;
       end = text.find(separator, start)) {
    list.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The rest after the last separator, empty when the text ends in one.
  list.push_back(text.substr(start));
}

}  // namespace Utility
