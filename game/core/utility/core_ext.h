#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Utility {

// Text and number helpers. Texts are UTF-8; letter tests and case changes know the ASCII
// letters only and leave every other character as it is.
class CoreExt {
 public:
  static std::string FirstLetterToUpper(std::string_view text);
  static std::string FirstLetterToLower(std::string_view text);

  // At most `maxLength` characters (whole UTF-8 characters, never a part of one).
  static std::string Truncate(std::string_view text, std::size_t maxLength);
  // Cut toward zero after `digits` decimals: Truncate(2.679f, 2) is 2.67, Truncate(-2.679f, 1)
  // is -2.6.
  static float Truncate(float value, int digits);

  // Whether every character is an ASCII letter; true for an empty text.
  static bool IsAllLetters(std::string_view text);
  static bool NullEmpty(std::string_view text) { return text.empty(); }

  // Every whole-word `word` (not a part of a longer word) replaced, except inside sprite tags
  // ("<sprite name=coin>"), whose names must stay as they are.
  static std::string ReplaceWholeWord(std::string_view text, std::string_view word,
                                      std::string_view replacement);

  // The part of a '/'-separated path from the folder `after` on, that folder included
  // ("assets/audio/sfx/hit.json" after "audio" gives "audio/sfx/hit.json"); none if no folder
  // of the path has that name.
  static std::optional<std::string> GetRightPartOfPath(std::string_view path,
                                                       std::string_view after);

  // Two ints in one 64-bit value, the first in the low half.
  static std::int64_t PackWith(int first, int second);
  static std::pair<int, int> Unpack(std::int64_t packed);

  // The nearest multiple of ten at or below the value: 47 gives 40, -3 gives -10.
  static int FloorToTen(int value);

  // Keeps the first of equal entries, in their order.
  template <class T>
  static void RemoveDuplicates(std::vector<T>& list) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto end = list.begin() + static_cast<std::ptrdiff_t>(kept);
      if (std::find(list.begin(), end, list[i]) == end) {
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
      }
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
  }

  // Drops the entries that read as null: null pointers, empty handles and handles whose target
  // has gone.
  template <class T>
  static void RemoveNullEntries(std::vector<T>& list) {
    std::erase_if(list, [](const T& entry) { return !static_cast<bool>(entry); });
  }
};

}  // namespace Utility
