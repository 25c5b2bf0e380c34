#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

// The engine's one log. By default messages go to stderr; tests capture them with
// `ScopedLogCapture`.
//
// How the engine and the game report what went wrong, in four tiers:
// 1. Warning (`Log::Warning`): bad content or a caller's misuse that the game recovers from: an
//    unknown field, a command to a disabled component, a missing sound card. Say what was wrong,
//    where, and what happens instead; carry on.
// 2. Error (`Log::Error`, and a `Result` holding the error for the caller, see result.h): an
//    operation that failed: a file that would not load, a window that would not open, a bake
//    that found no ground. The caller decides what comes next; nothing the player owns is lost.
// 3. Exception to the frame loop (`engine::Error`, error.h): a callback that failed in the middle
//    of a frame. The loop that called it (the update passes, a signal's delivery, a routine)
//    catches it, logs it as an error with its stack and goes on with the next callback.
// 4. Fatal (`ENGINE_ASSERT`, `Fatal`, assert.h): a broken invariant, a programmer's mistake.
//    The message and the stack go to stderr and the process aborts, in every build type.
// Content that cannot be honoured is found at load time (tier 1, reported by the validator),
// never by a throw in the middle of play.
class Log {
 public:
  static void Write(LogLevel level, std::string_view message);
  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Messages below this level are dropped before they reach the sink. Starts at Info.
  static void SetMinLevel(LogLevel level);
  static LogLevel MinLevel();

  // Replaces the sink and returns the previous one. An empty sink restores stderr.
  static LogSink SetSink(LogSink sink);
};

struct LogEntry {
  LogLevel level;
  std::string message;
};

// Records every message written while it lives (all levels), instead of printing them, and puts
// the previous sink and level back when it goes.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // How many messages of that level contain `text`.
  int Count(LogLevel level, std::string_view text = {}) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  LogSink previousSink_;
  LogLevel previousLevel_;
};

}  // namespace engine
