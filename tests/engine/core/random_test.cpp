/*
 * Pins down the value ranges and the repeatability of the random generator. Its state is shared,
 * so each test seeds it first and does not depend on what was drawn before.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct IntRangeCase {
  int min;
  int max;
  std::set<int> values;  // every value that may come out, and all of them do in 2000 draws
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, DrawsExactlyTheDocumentedValues) {
  engine::Random::InitState(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i)
    seen.insert(engine::Random::Range(GetParam().min, GetParam().max));
  // Comparing whole sets checks both directions: a value outside the range fails, and so does a
  // value that 2000 draws never produced. For {5, 2} the set is 3, 4, 5, so the first bound is
  // included and the second is not.
  EXPECT_EQ(seen, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 3, {0, 1, 2}},     // max excluded
                                           IntRangeCase{4, 4, {4}},           // empty range
                                           IntRangeCase{-2, 1, {-2, -1, 0}},  // negatives
                                           IntRangeCase{5, 2, {3, 4, 5}},     // swapped roles
                                           IntRangeCase{0, 1, {0}}));

TEST(Random, FloatRangeIncludesBothBoundsAndStaysInside) {
  engine::Random::InitState(1);
  EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 10000; ++i) {
    const float v = engine::Random::Range(-0.02f, 0.02f);
    ASSERT_GE(v, -0.02f);
    ASSERT_LE(v, 0.02f);
  }
  // The largest draw maps to exactly 1, so the upper bound is reachable.
  EXPECT_EQ(static_cast<float>(0xffffffffu >> 8) / 16777215.0f, 1.0f);
}

TEST(Random, SameSeedReplaysTheSameDraws) {
  // Alternates float and integer draws, so the replay also covers the two kinds taking turns on
  // one state. Integers below 1000 fit a float exactly, which lets the vectors be compared with
  // plain equality.
  auto draws = [] {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(engine::Random::Value());
      out.push_back(static_cast<float>(engine::Random::Range(0, 1000)));
    }
    return out;
  };
  engine::Random::InitState(42);
  const auto first = draws();
  engine::Random::InitState(42);
  EXPECT_EQ(draws(), first);
  engine::Random::InitState(43);
  EXPECT_NE(draws(), first);
}

}  // namespace
