#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;

// The engine's one log. Warnings are problems the game recovers from; errors are failures of an
// operation (a callback that threw, a file that would not load). By default messages go to stderr;
// tests capture them with `ScopedLogCapture`.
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
