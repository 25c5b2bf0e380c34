/*
 * Sends each message that passes the level threshold to a single replaceable sink, stderr by
 * default. The sink and threshold live in one shared state, which a scoped capture takes over and
 * later restores.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  // A string_view need not end in a null character, so the lengths are passed as precisions.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
               ToString(level).data(), static_cast<int>(message.size()), message.data());
}

struct LogState {
  LogSink sink = WriteToStderr;
  LogLevel minLevel = LogLevel::Info;
};

LogState& State() {
  // Built on first use, so logging works even from the initialisers of other static objects.
  static LogState state;
  return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  if (level < state.minLevel) return;
  state.sink(level, message);
}

void Log::SetMinLevel(LogLevel level) {
  State().minLevel = level;
}

LogLevel Log::MinLevel() {
  return State().minLevel;
}

LogSink Log::SetSink(LogSink sink) {
  // Calling an empty std::function throws, so the default takes its place and `Write` can call the
  // sink unchecked.
  if (!sink) sink = WriteToStderr;
  return std::exchange(State().sink, std::move(sink));
}

// The sink holds `this`, so the capture must stay at one address. Nested captures must end in
// reverse order, or an outdated sink would be put back.
ScopedLogCapture::ScopedLogCapture()
    : previousSink_(Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back({level, std::string(message)});
      })),
      previousLevel_(Log::MinLevel()) {
  Log::SetMinLevel(LogLevel::Debug);
}

ScopedLogCapture::~ScopedLogCapture() {
  Log::SetSink(std::move(previousSink_));
  Log::SetMinLevel(previousLevel_);
}

int ScopedLogCapture::Count(LogLevel level, std::string_view text) const {
  int count = 0;
  for (const LogEntry& entry : entries_) {
    if (entry.level == level && entry.message.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace engine
