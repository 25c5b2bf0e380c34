#include "game/core/utility/string_cache.h"

#include <charconv>
#include <unordered_map>

namespace Utility {

namespace {

using TextMap = std::unordered_map<std::int64_t, std::string>;

// The maps are node-based: a stored string never moves while its entry lives.
TextMap Cache;
std::unordered_map<std::uint32_t, std::string> UIntCache;
TextMap DotCache;
TextMap DoubleDigits;
TextMap ThousandDot;

template <class Integer>
std::string Decimal(Integer value) {
  // Room enough for any 64-bit value: at most 20 characters, sign included.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The "N0" text of the en-US culture: digits grouped by three with commas, no decimals.
std::string Thousands(std::int64_t value) {
  const std::string digits = Decimal(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  const std::size_t count = digits.size() - sign;
  std::string text(digits, 0, sign);
  text.reserve(digits.size() + count / 3);
  for (std::size_t i = 0; i < count; ++i) {
    // A comma goes in wherever a multiple of three digits remains. For 1234567 that is before i =
    // 1 (6 left) and i = 4 (3 left): "1,234,567". The sign is not counted, so -123 stays "-123".
    if (i > 0 && (count - i) % 3 == 0) text += ',';
    text += digits[sign + i];
  }
  return text;
}

// `make` runs only on a miss. The returned reference survives later insertions, but not a clear of
// its map.
template <class Map, class Make>
const std::string& Lookup(Map& map, typename Map::key_type key, Make&& make) {
  auto found = map.find(key);
  if (found == map.end()) found = map.emplace(key, make(key)).first;
  return found->second;
}

}  // namespace

const std::string& StringCache::CachedString(int value) {
  return CachedString(std::int64_t{value});
}

const std::string& StringCache::CachedString(std::int64_t value) {
  return Lookup(Cache, value, Decimal<std::int64_t>);
}

const std::string& StringCache::CachedString(std::uint32_t value) {
  return Lookup(UIntCache, value, Decimal<std::uint32_t>);
}

// The two bool texts are statics outside the maps, so `PurgeCache` never invalidates them.
const std::string& StringCache::CachedString(bool value) {
  static const std::string kTrue = "true";
  static const std::string kFalse = "false";
  return value ? kTrue : kFalse;
}

const std::string& StringCache::CachedStringAnalytics(bool value) {
  static const std::string kOne = "1";
  static const std::string kZero = "0";
  return value ? kOne : kZero;
}

const std::string& StringCache::CachedDotString(int value) {
  return Lookup(DotCache, value, [](std::int64_t v) { return Decimal(v) + std::string(Dot); });
}

const std::string& StringCache::CachedDoubleDigits(int value) {
  return CachedDoubleDigits(std::int64_t{value});
}

const std::string& StringCache::CachedDoubleDigits(std::int64_t value) {
  return Lookup(DoubleDigits, value, [](std::int64_t v) {
    if (v > 9) return Decimal(v);
    std::string text = "0";
    text += Decimal(v);
    return text;
  });
}

const std::string& StringCache::CachedThousandsString(int value) {
  return CachedThousandsString(std::int64_t{value});
}

const std::string& StringCache::CachedThousandsString(std::int64_t value) {
  return Lookup(ThousandDot, value, Thousands);
}

// References to texts from these four maps dangle afterwards; callers must not keep them across a
// purge.
void StringCache::PurgeCache() {
  // The thousands texts are kept on purpose: what refers to them stays valid.
  Cache.clear();
  UIntCache.clear();
  DotCache.clear();
  DoubleDigits.clear();
}

}  // namespace Utility
