/*
 * Pins the generator to exact sequences, so a change to the seeding or scaling shows up even if
 * the output still looks random. Fixed values cover raw, scaled, fractional and ranged draws, and
 * a loop checks the bounds over many draws. Order matters within a test, since each draw advances
 * the generator.
 */
#include "game/core/utility/c_random.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Utility::CRandom;

std::vector<int> Draws(CRandom& random, int count, auto draw) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i)
    values.push_back(draw(random));
  return values;
}

// Worked out independently, step by step from the algorithm with 32-bit wrapping arithmetic.
TEST(CRandom, KnownFirstValuesOfSeeds) {
  struct Case {
    int seed;
    std::vector<int> first;
  };
  const Case cases[] = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
      {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
      {-42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
      {123456789, {1091672793, 381850644, 1335622286, 865414785, 1968738143}},
      // The largest seeds wrap around inside the seeding: the third value tells.
      {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
      {INT_MIN, {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
  };
  for (const Case& c : cases) {
    CRandom random(c.seed);
    EXPECT_EQ(Draws(random, 5, [](CRandom& r) { return r.Next(); }), c.first) << c.seed;
    // The seed is reported as given, sign included, even though 42 and -42 yield the same
    // sequence.
    EXPECT_EQ(random.Seed(), c.seed);
  }
}

TEST(CRandom, KnownScaledValues) {
  CRandom hundred(42);
  // Draws are scaled, not reduced by remainder: the first raw value, 1434747710, is about 0.668 of
  // the integer range, giving 66, where a remainder would give 10.
  EXPECT_EQ(Draws(hundred, 10, [](CRandom& r) { return r.Next(100); }),
            (std::vector{66, 14, 12, 52, 16, 26, 72, 51, 17, 76}));
  CRandom doubles(7);
  EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.38322046929189024);
  EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.8712556827213874);
  EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.6609386227377405);
  CRandom ranged(7);
  // The first fraction, 0.383, times the width of 10 gives 3 after truncation, and -5 + 3 = -2.
  EXPECT_EQ(Draws(ranged, 10, [](CRandom& r) { return r.Range(-5, 5); }),
            (std::vector{-2, 3, 1, -5, -2, 1, -5, 4, 3, 3}));
  CRandom reversed(11);
  EXPECT_EQ(Draws(reversed, 8, [](CRandom& r) { return r.Range(10, -10); }),
            (std::vector{1, 10, 1, -8, 7, 7, -6, -9}))
      << "min > max: max < n <= min";
  CRandom wide(3);
  // The width is 2^32 - 1, which does not fit in an int, so it has to be computed in a wider type.
  EXPECT_EQ(Draws(wide, 4, [](CRandom& r) { return r.Range(INT_MIN, INT_MAX); }),
            (std::vector{-630327711, 1857544708, 1203643910, -537294309}))
      << "a range wider than an int";
}

TEST(CRandom, RangesStayInsideTheirBounds) {
  CRandom random(5);
  for (int i = 0; i < 2000; ++i) {
    const int n = random.Range(3, 7);
    ASSERT_GE(n, 3);
    ASSERT_LT(n, 7);
    const float f = random.Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    // The float range may return its upper bound, unlike the integer one above.
    ASSERT_LE(f, 2.5f);
    ASSERT_GE(random.NextDouble(), 0.0);
    ASSERT_LT(random.NextDouble(), 1.0);
    const int reversed = random.Range(INT_MAX, INT_MIN);
    ASSERT_GT(reversed, INT_MIN);
  }
  // An empty range returns its bound instead of failing.
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
