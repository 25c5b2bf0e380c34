#pragma once

namespace engine {

// While it lives, whatever the process writes to stderr goes nowhere. Libraries that print
// their own diagnostics while probing for hardware (a sound system looking for a card, a window
// system looking for a display) are called under it; the caller then reports the outcome in its
// own words. Use it on the main thread around such a call only: it silences every thread.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace engine
