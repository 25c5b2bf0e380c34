#pragma once

#include <string_view>

namespace engine {

// The fatal tier of the engine's errors (all four are described in log.h): a broken invariant, a
// programmer's mistake that leaves nothing sound to carry on with.
//
// `ENGINE_ASSERT(condition, "what must hold")` checks in every build type, release included. A
// failure goes to the assert handler; the default one is `Fatal`. Tests may put in a handler
// that records the failure and returns: execution then goes on past the check, and the code
// after it must cope (a dead handle then reads as null, for example).
struct AssertFailure {
  const char* condition;
  const char* message;
  const char* file;
  int line;
};

using AssertHandler = void (*)(const AssertFailure&);

// Replaces the handler and returns the previous one; null puts the default back.
AssertHandler SetAssertHandler(AssertHandler handler) noexcept;

// Writes the message and a stack trace to stderr, then aborts.
[[noreturn]] void Fatal(std::string_view message) noexcept;

namespace detail {
void AssertFailed(const char* condition, const char* message, const char* file, int line) noexcept;
}

}  // namespace engine

#define ENGINE_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0)     \
               : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
