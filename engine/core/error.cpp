/*
 * Captures the stack as an error is constructed and recovers it later from an exception known only
 * by its base type.
 */
#include "engine/core/error.h"

#include "engine/core/stack_trace.h"

namespace engine {

Error::Error(const std::string& message)
    : std::runtime_error(message), stackTrace_(CaptureStackTrace(1)) {}

std::string StackTraceOf(const std::exception& error) {
  const auto* ours = dynamic_cast<const Error*>(&error);
  return ours != nullptr ? ours->StackTrace() : std::string();
}

}  // namespace engine
