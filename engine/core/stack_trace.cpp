#include "engine/core/stack_trace.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <cxxabi.h>
#include <execinfo.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace engine {

#ifdef __EMSCRIPTEN__
// In a browser the stack is the JavaScript engine's, which names the functions itself.
std::string CaptureStackTrace(int) {
  const int size = emscripten_get_callstack(EM_LOG_C_STACK | EM_LOG_DEMANGLE, nullptr, 0);
  std::string trace(static_cast<std::size_t>(std::max(size, 1)), '\0');
  emscripten_get_callstack(EM_LOG_C_STACK | EM_LOG_DEMANGLE, trace.data(), size);
  trace.resize(std::strlen(trace.c_str()));
  return trace;
}
#else
namespace {

// backtrace_symbols gives "module(mangled+0x1f) [0xaddr]"; show the function readably.
std::string DescribeFrame(std::string_view symbol) {
  const auto open = symbol.find('(');
  const auto plus = symbol.find('+', open);
  const auto close = symbol.find(')', open);
  if (open == std::string_view::npos || close == std::string_view::npos) {
    return std::string(symbol);
  }
  const std::string_view module = symbol.substr(0, open);
  // Ends the name at the plus sign or, without one, at the bracket: "game(_Z3foov+0x1f) [0x10]"
  // becomes "foo() (game)".
  const std::string mangled(symbol.substr(open + 1, (plus < close ? plus : close) - open - 1));
  if (mangled.empty()) return std::string(symbol);
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  // Names that don't demangle, such as plain C functions, are shown unchanged.
  std::string function = status == 0 && demangled != nullptr ? demangled.get() : mangled;
  return function + " (" + std::string(module) + ")";
}

}  // namespace

std::string CaptureStackTrace(int skip) {
  std::array<void*, 64> frames{};
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count),
                                                       &std::free);
  std::string trace;
  for (int i = 1 + skip; i < count; ++i) {
    if (!trace.empty()) trace += '\n';
    trace += "  at ";
    trace += symbols != nullptr ? DescribeFrame(symbols.get()[i]) : std::string("?");
  }
  return trace;
}

#endif

}  // namespace engine
