#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

// Base of the errors the game throws and catches (a failing update callback, for example). It
// records the stack where it was made, so that whoever catches it can log where it came from.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message);

  const std::string& StackTrace() const noexcept { return stackTrace_; }

 private:
  std::string stackTrace_;
};

// The stack trace an exception carries: the recorded one for `Error`, empty for other kinds.
std::string StackTraceOf(const std::exception& error);

}  // namespace engine
