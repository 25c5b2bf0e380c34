#pragma once

#include <string>

namespace engine {

// The calling thread's stack, one frame per line ("  at <function> (<module>)"), innermost
// first, without this function's own frame and the `skip` frames above it. Frames whose symbol
// is unknown show their module and address. Slow: meant for error reports, not hot paths.
std::string CaptureStackTrace(int skip = 0);

}  // namespace engine
