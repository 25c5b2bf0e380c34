/*
 * Checks number and truth value texts that are made once and then handed out by reference. The
 * first tests compare the wording of each format, the later ones compare addresses to show that a
 * repeated value gives the same stored string. The caches are shared by the whole process, so
 * texts made by one test may still be there in the next.
 */
#include "game/core/utility/string_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using Utility::StringCache;

struct TextCase {
  std::int64_t value;
  const char* text;
};

// The zero goes before any value up to nine, negative ones included, with no regard for the sign:
// -5 becomes "0-5". Four billion does not fit in 32 bits and so checks the wide overload.
TEST(StringCache, DoubleDigitsPutAZeroBeforeEverythingUpToNine) {
  for (const auto& [value, text] :
       {TextCase{7, "07"}, TextCase{0, "00"}, TextCase{9, "09"}, TextCase{10, "10"},
        TextCase{12, "12"}, TextCase{-5, "0-5"}, TextCase{4'000'000'000, "4000000000"}}) {
    EXPECT_EQ(StringCache::CachedDoubleDigits(value), text) << value;
  }
  EXPECT_EQ(StringCache::CachedDoubleDigits(3), "03") << "the int overload";
}

TEST(StringCache, ThousandsAreGroupedWithCommas) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  // The smallest value has no positive counterpart in 64 bits, so a formatter that simply negated
  // its input would overflow here.
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  for (const auto& [value, text] :
       {TextCase{0, "0"}, TextCase{999, "999"}, TextCase{1000, "1,000"},
        TextCase{1234567, "1,234,567"}, TextCase{-1234567, "-1,234,567"}, TextCase{-100, "-100"},
        TextCase{-100000, "-100,000"}, TextCase{kMax, "9,223,372,036,854,775,807"},
        TextCase{kMin, "-9,223,372,036,854,775,808"}}) {
    EXPECT_EQ(StringCache::CachedThousandsString(value), text) << value;
  }
  EXPECT_EQ(StringCache::GetThousandsString(1234567), "1,234,567");
}

// The value 7 is asked for as "7.", "07" and "7" in turn; if the formats shared one store, the
// first text made would come back for all.
TEST(StringCache, EachCacheHasItsOwnTextForAValue) {
  EXPECT_EQ(StringCache::CachedString(-42), "-42");
  EXPECT_EQ(StringCache::CachedString(std::int64_t{5'000'000'000}), "5000000000");
  EXPECT_EQ(StringCache::CachedString(std::uint32_t{4'294'967'295}), "4294967295");
  EXPECT_EQ(StringCache::CachedDotString(7), "7.");
  EXPECT_EQ(StringCache::CachedDoubleDigits(7), "07");
  EXPECT_EQ(StringCache::CachedString(7), "7");
  EXPECT_EQ(StringCache::CachedString(true), "true");
  EXPECT_EQ(StringCache::CachedString(false), "false");
  EXPECT_EQ(StringCache::CachedStringAnalytics(true), "1");
  EXPECT_EQ(StringCache::CachedStringAnalytics(false), "0");
}

TEST(StringCache, RepeatedValuesReturnTheSameStoredText) {
  // Held as a reference on purpose, because the test is about the address and not the wording.
  const std::string& first = StringCache::CachedString(5);
  EXPECT_EQ(&first, &StringCache::CachedString(5));
  EXPECT_EQ(&first, &StringCache::CachedString(std::int64_t{5})) << "int and int64 share a cache";
  EXPECT_EQ(&first, &StringCache::GetString(5));
  for (int i = 0; i < 10'000; ++i)
    StringCache::CachedString(i);  // growth must not move what was handed out
  EXPECT_EQ(&first, &StringCache::CachedString(5));
  EXPECT_EQ(&StringCache::CachedThousandsString(1000), &StringCache::CachedThousandsString(1000));
  EXPECT_EQ(&StringCache::CachedString(true), &StringCache::CachedString(true));
}

TEST(StringCache, PurgeKeepsTheThousandsTexts) {
  // This reference is read again after the purge, so the purge must neither free nor move the
  // thousands texts.
  const std::string& thousands = StringCache::CachedThousandsString(2500);
  StringCache::CachedString(8);
  StringCache::PurgeCache();
  EXPECT_EQ(thousands, "2,500") << "still alive after the purge";
  EXPECT_EQ(&thousands, &StringCache::CachedThousandsString(2500));
  // Compared by wording only, since a purged text is built anew and may have another address.
  EXPECT_EQ(StringCache::CachedString(8), "8") << "purged values are made again";
  EXPECT_EQ(StringCache::CachedDoubleDigits(8), "08");
}

}  // namespace
