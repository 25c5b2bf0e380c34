// Built as release code is (NDEBUG set): the checks below must hold in every build type.
#include "engine/core/assert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace {

struct Thing : engine::Trackable {
  void Destroy() { ReleaseHandles(); }
  int value = 7;
};

std::vector<std::string> g_failures;

void Record(const engine::AssertFailure& failure) {
  g_failures.push_back(std::string(failure.message) + " [" + failure.condition + "]");
}

// Puts in the recording handler for one test and the default back after it.
class AssertHandlerTest : public testing::Test {
 protected:
  void SetUp() override {
    g_failures.clear();
    previous_ = engine::SetAssertHandler(&Record);
  }
  void TearDown() override { engine::SetAssertHandler(previous_); }

 private:
  engine::AssertHandler previous_ = nullptr;
};

TEST_F(AssertHandlerTest, AReplacedHandlerHearsEachFailedCheckAndNothingElse) {
  const int lives = 3;
  ENGINE_ASSERT(lives == 3, "never reported");
  ENGINE_ASSERT(lives < 0, "lives are negative");
  ASSERT_EQ(g_failures.size(), 1u);
  EXPECT_EQ(g_failures[0], "lives are negative [lives < 0]");
}

TEST_F(AssertHandlerTest, AHandleThatOutlivedItsTargetReadsAsNullEvenThroughTheArrow) {
  auto thing = std::make_unique<Thing>();
  engine::Ref<Thing> ref(*thing);
  EXPECT_EQ(ref->value, 7);
  thing->Destroy();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(ref.operator->(), nullptr) << "never the freed object";
  EXPECT_EQ(g_failures.size(), 1u);
}

TEST(AssertDeathTest, TheFatalTierWritesWhatBrokeAndAborts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(engine::Fatal("the save folder vanished"), "\\[fatal\\] the save folder vanished");
  EXPECT_DEATH(ENGINE_ASSERT(1 + 1 == 3, "arithmetic holds"),
               "assert_test.cpp:[0-9]+: arithmetic holds \\(1 \\+ 1 == 3 does not hold\\)");
  EXPECT_DEATH(
      {
        auto thing = std::make_unique<Thing>();
        engine::Ref<Thing> ref(*thing);
        thing->Destroy();
        thing.reset();
        [[maybe_unused]] const int value = ref->value;
      },
      "dereferencing a handle whose target is gone");
}

}  // namespace
