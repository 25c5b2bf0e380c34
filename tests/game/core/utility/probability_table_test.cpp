/*
 * Checks a weighted random table and two ranged number types. Most table tests start from Abc(),
 * whose running totals decide which value a number lands on, then change the table and look values
 * up at fixed numbers. Tests that roll set the engine's shared random state first when the outcome
 * depends on the draws.
 */
#include "game/core/utility/probability_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/core/utility/ranged_values.h"

namespace {

using Table = Utility::ProbabilityTable<std::string>;

Table Abc() {
  Table table;
  table.Add(1.0f, "a");
  table.Add(2.0f, "b");
  table.Add(3.0f, "c");
  return table;
}

// A number belongs to the first value whose running total reaches it, so an upper end is
// inclusive: 1.0 still gives "a" and 1.001 gives "b". Numbers past the sum, such as 7, fall to the
// last value.
TEST(ProbabilityTable, EachValueOwnsTheStretchUpToItsRunningTotal) {
  const Table table = Abc();  // totals 1, 3, 6
  struct Case {
    float r;
    const char* value;
  };
  for (const Case& c : {Case{0.0f, "a"}, Case{1.0f, "a"}, Case{1.001f, "b"}, Case{3.0f, "b"},
                        Case{3.5f, "c"}, Case{6.0f, "c"}, Case{7.0f, "c"}}) {
    EXPECT_EQ(table.ValueAt(c.r), c.value) << c.r;
  }
  EXPECT_FLOAT_EQ(table.SumWeight(), 6.0f);
}

TEST(ProbabilityTable, RollsInProportionToTheWeights) {
  engine::Random::InitState(11);
  Table table;
  table.Add(1.0f, "rare");
  table.Add(3.0f, "common");
  int common = 0;
  constexpr int kRolls = 8000;
  for (int i = 0; i < kRolls; ++i)
    common += table.RollRandom() == "common";
  // The expected share is 3 / (1 + 3) = 0.75. With 8000 rolls the standard deviation is about
  // 0.005, so 0.02 leaves roughly four of them.
  EXPECT_NEAR(common / double{kRolls}, 0.75, 0.02);
}

TEST(ProbabilityTable, AnEmptyTableRollsNothing) {
  Table table = Abc();
  table.Clear();
  EXPECT_EQ(table.RollRandom(), std::nullopt);
  EXPECT_EQ(table.ValueAt(0.0f), std::nullopt);
  EXPECT_EQ(table.SumWeight(), 0.0f);
  // Adding "a" again would be refused as a repeat if Clear() dropped the weights but still
  // remembered the values.
  table.Add(2.0f, "a");
  EXPECT_EQ(table.RollRandom(), "a") << "cleared of its old values too";
}

TEST(ProbabilityTable, RefusesWeightsThatCannotBeDrawnAndRepeatedValues) {
  engine::ScopedLogCapture log;
  Table table = Abc();
  table.Add(0.0f, "zero");
  table.Add(-1.0f, "negative");
  table.Add(4.0f, "b");
  // One warning for each refused Add: the zero weight, the negative weight and the repeated "b",
  // whose first weight of 2 stays in force.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ProbabilityTable:: "), 3);
  EXPECT_EQ(table.Count(), 3u);
  EXPECT_FLOAT_EQ(table.SumWeight(), 6.0f);
}

TEST(ProbabilityTable, RemovingAValueKeepsTheOthersWeights) {
  Table table = Abc();
  EXPECT_TRUE(table.RemoveElement("b"));  // totals 1, 4
  EXPECT_FALSE(table.RemoveElement("b"));
  EXPECT_FLOAT_EQ(table.SumWeight(), 4.0f);
  EXPECT_EQ(table.ValueAt(1.5f), "c");
  EXPECT_EQ(table.ValueAt(1.0f), "a");
  // A value added again goes to the end, not back to its old place, so "b" now follows "c".
  table.Add(2.0f, "b");  // totals 1, 4, 6
  EXPECT_EQ(table.ValueAt(4.5f), "b");
  EXPECT_TRUE(table.RemoveElement("a"));  // totals 3, 5
  EXPECT_EQ(table.ValueAt(3.0f), "c");
  EXPECT_EQ(table.ValueAt(3.1f), "b");
}

TEST(ProbabilityTable, CopyToMakesAnIndependentCopy) {
  const Table source = Abc();
  Table copy;
  copy.Add(5.0f, "old");
  source.CopyTo(copy);
  copy.RemoveElement("a");
  // Two values are left, "b" and "c", which shows that CopyTo replaced "old" instead of adding to
  // it.
  EXPECT_EQ(copy.Count(), 2u);
  EXPECT_EQ(source.Count(), 3u);
  EXPECT_EQ(copy.ValueAt(100.0f), "c");
}

TEST(RangedValues, RollStaysWithinTheValues) {
  engine::Random::InitState(3);
  const EditorExtensions::Data::RangedFloat volume(0.95f, 1.0f, 0.0f, 1.0f);
  EXPECT_EQ(volume.Min(), 0.95f);
  EXPECT_EQ(volume.Max(), 1.0f);
  EXPECT_EQ(volume.RangeMax(), 1.0f);
  for (int i = 0; i < 1000; ++i) {
    const float v = volume.Roll();
    ASSERT_GE(v, 0.95f);
    ASSERT_LE(v, 1.0f);
  }
  // Equal ends are a valid range and give that one value.
  EXPECT_EQ(EditorExtensions::Data::RangedFloat(1.0f, 1.0f, 0.0f, 1.0f).Roll(), 1.0f);
}

TEST(RangedValues, RangedIntKeepsOnlyTheTwoValues) {
  const EditorExtensions::Data::RangedInt range(2, 8, -10, 10);
  EXPECT_EQ(range.MinValue, 2);
  EXPECT_EQ(range.MaxValue, 8);
  // The limits -10 and 10 passed above are not kept by the integer type, while RangedFloat does
  // keep its upper limit.
  EXPECT_EQ(range.RangeMin(), 0);
  EXPECT_EQ(range.RangeMax(), 0);
}

}  // namespace
