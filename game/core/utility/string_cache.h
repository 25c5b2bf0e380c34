#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Utility {

// Number texts for the interface (coin counter, level numbers), made once per value and kept:
// asking again for the same value returns the very same stored string, so a counter that shows
// the same numbers over and over builds no new texts. The caches only grow until
// `PurgeCache`. Main thread only.
//
// Negative values take a plain '-'. The thousands texts are always grouped with commas
// ("1,234,567"), whatever the device's language.
class StringCache {
 public:
  static constexpr std::string_view Dot = ".";

  static const std::string& CachedString(int value);
  static const std::string& CachedString(std::int64_t value);
  static const std::string& CachedString(std::uint32_t value);
  static const std::string& CachedString(bool value);
  // "1" or "0", as analytics events want them.
  static const std::string& CachedStringAnalytics(bool value);
  // "7."
  static const std::string& CachedDotString(int value);
  // A "0" before every value up to 9, negative ones included ("07", "0-3"); "12" as it is.
  static const std::string& CachedDoubleDigits(int value);
  static const std::string& CachedDoubleDigits(std::int64_t value);
  static const std::string& CachedThousandsString(int value);
  static const std::string& CachedThousandsString(std::int64_t value);

  // Forgets the plain, unsigned, dot and double-digit texts; the thousands texts stay, and
  // references to them stay valid.
  static void PurgeCache();

  // Shorter names for the same calls.
  static const std::string& GetString(int value) { return CachedString(value); }
  static const std::string& GetString(std::int64_t value) { return CachedString(value); }
  static const std::string& GetString(std::uint32_t value) { return CachedString(value); }
  static const std::string& GetDotString(int value) { return CachedDotString(value); }
  static const std::string& GetDoubleDigitsString(int value) { return CachedDoubleDigits(value); }
  static const std::string& GetDoubleDigitsString(std::int64_t value) {
    return CachedDoubleDigits(value);
  }
  static const std::string& GetThousandsString(int value) { return CachedThousandsString(value); }
  static const std::string& GetThousandsString(std::int64_t value) {
    return CachedThousandsString(value);
  }
};

}  // namespace Utility
