#pragma once

#include <string_view>
#include <vector>

namespace Utility {

class StringExtensions {
 public:
  // Splits `text` at every `separator` into `list` (cleared first), keeping empty parts:
  // "a,,b" gives "a", "", "b"; an empty text gives one empty part. The parts are views into
  // `text`, so nothing is allocated once the list has room; they are valid while `text` is.
  static void BufferSplit(std::string_view text, char separator,
                          std::vector<std::string_view>& list);
};

}  // namespace Utility
