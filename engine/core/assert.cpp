#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/stack_trace.h"

namespace engine {

namespace {

void FatalHandler(const AssertFailure& failure) {
  Fatal(std::string(failure.file) + ":" + std::to_string(failure.line) + ": " + failure.message +
        " (" + failure.condition + " does not hold)");
}

AssertHandler g_assertHandler = &FatalHandler;

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) noexcept {
  const AssertHandler previous = g_assertHandler;
  g_assertHandler = handler != nullptr ? handler : &FatalHandler;
  return previous;
}

void Fatal(std::string_view message) noexcept {
  // Straight to stderr: the log's sink may be what broke.
  std::fprintf(stderr, "[fatal] %.*s\n", static_cast<int>(message.size()), message.data());
  try {
    const std::string trace = CaptureStackTrace(1);
    std::fputs(trace.c_str(), stderr);
  } catch (...) {
    std::fputs("  (no stack trace: out of memory)\n", stderr);
  }
  std::fflush(stderr);
  std::abort();
}

namespace detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) noexcept {
  g_assertHandler(AssertFailure{condition, message, file, line});
}

}  // namespace detail

}  // namespace engine
