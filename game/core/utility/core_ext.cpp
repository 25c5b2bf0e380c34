/*
 * Implements the text and number helpers as functions without shared state that build a new result
 * and leave their input as it is. The text helpers walk over bytes and use the small tests at the
 * top to recognise letters, word bytes and UTF-8 continuation bytes, so truncation and case
 * changes leave multi-byte characters whole. The number helpers widen to double or to 64 bits
 * before they calculate.
 */
#include "game/core/utility/core_ext.h"

#include <climits>
#include <cmath>

namespace Utility {

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters, digits and '_' make up words; so does every byte of a non-ASCII character.
bool IsWordByte(char c) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and fail the last test;
  // hence the unsigned copy.
  const auto byte = static_cast<unsigned char>(c);
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || byte >= 0x80;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string WithFirstLetter(std::string_view text, char (*change)(char)) {
  std::string out(text);
  if (!out.empty()) out[0] = change(out[0]);
  return out;
}

}  // namespace

std::string CoreExt::FirstLetterToUpper(std::string_view text) {
  return WithFirstLetter(text, [](char c) -> char {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
}

std::string CoreExt::FirstLetterToLower(std::string_view text) {
  return WithFirstLetter(text, [](char c) -> char {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
}

std::string CoreExt::Truncate(std::string_view text, std::size_t maxLength) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    // The cut falls on the first byte of the character that is one too many: "aéb" with a limit of
    // 2 stops at 'b', index 3, and keeps all three bytes before it.
    if (characters == maxLength) return std::string(text.substr(0, i));
    ++characters;
  }
  return std::string(text);
}

float CoreExt::Truncate(float value, int digits) {
  const double scale = std::pow(10.0, digits);
  return static_cast<float>(std::trunc(static_cast<double>(value) * scale) / scale);
}

bool CoreExt::IsAllLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsAsciiLetter);
}

std::string CoreExt::ReplaceWholeWord(std::string_view text, std::string_view word,
                                      std::string_view replacement) {
  if (word.empty()) return std::string(text);
  constexpr std::string_view kSpriteTag = "<sprite";
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // Tags are copied whole before any word test, so nothing in them is replaced; a tag without
    // '>' takes the rest of the text with it.
    if (text.substr(i, kSpriteTag.size()) == kSpriteTag) {
      const std::size_t close = text.find('>', i);
      const std::size_t end = close == std::string_view::npos ? text.size() : close + 1;
      out += text.substr(i, end - i);
      i = end;
      continue;
    }
    const bool startsWord = i == 0 || !IsWordByte(text[i - 1]);
    const std::size_t after = i + word.size();
    // The comparison comes before the look at text[after]: near the end substr gives a shorter
    // piece that cannot equal the word, so the index stays in range. The scan resumes after the
    // match in the source, so the replacement is not searched itself.
    if (startsWord && text.substr(i, word.size()) == word &&
        (after == text.size() || !IsWordByte(text[after]))) {
      out += replacement;
      i = after;
      continue;
    }
    out += text[i++];
  }
  return out;
}

std::optional<std::string> CoreExt::GetRightPartOfPath(std::string_view path,
                                                       std::string_view after) {
  std::size_t start = 0;
  // Start may equal the size, which lets the empty segment after a trailing '/' be compared too;
  // one step further ends the loop.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == after) return std::string(path.substr(start));
    start = end + 1;
  }
  return std::nullopt;
}

std::int64_t CoreExt::PackWith(int first, int second) {
  // Going through 32 unsigned bits prevents sign extension: a first of -1 would otherwise fill the
  // high half and wipe out the second value.
  const std::uint64_t low = static_cast<std::uint32_t>(first);
  const std::uint64_t high = static_cast<std::uint32_t>(second);
  return static_cast<std::int64_t>(high << 32 | low);
}

std::pair<int, int> CoreExt::Unpack(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  return {static_cast<int>(static_cast<std::uint32_t>(bits)),
          static_cast<int>(static_cast<std::uint32_t>(bits >> 32))};
}

int CoreExt::FloorToTen(int value) {
  // In 64 bits: the lowest ints floor to below the int range; they give the lowest multiple of
  // ten an int holds.
  const std::int64_t wide = value;
  // Division rounds toward zero, so negatives are shifted by 9 first: -3 becomes -12 / 10 = -1,
  // giving -10, while -10 becomes -19 / 10 = -1 and stays -10.
  const std::int64_t floored = (wide >= 0 ? wide / 10 : (wide - 9) / 10) * 10;
  return static_cast<int>(std::max<std::int64_t>(floored, INT_MIN / 10 * 10));
}

}  // namespace Utility
