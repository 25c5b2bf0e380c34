/*
 * Checks that a scoped capture takes messages away from the sink installed before it, and that
 * this sink hears messages again once the scope closes.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, CaptureRecordsEveryLevelAndRestoresThePreviousSink) {
  std::vector<std::string> outer;
  engine::LogSink previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { outer.emplace_back(m); });
  {
    engine::ScopedLogCapture capture;
    engine::Log::Debug("quiet detail");
    engine::Log::Warning("Thing:: went wrong");
    engine::Log::Error("Thing:: went very wrong");
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Thing::"), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "missing"), 0);
  }
  EXPECT_TRUE(outer.empty());
  engine::Log::Debug("below the default level");
  engine::Log::Info("heard");
  EXPECT_EQ(outer, std::vector<std::string>{"heard"});
  // The sink writes to outer through a reference, so it is swapped out before outer goes out of
  // scope.
  engine::Log::SetSink(std::move(previous));
}

}  // namespace
