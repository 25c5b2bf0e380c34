/*
 * Turns a mangled type name into readable C++, falling back to the raw name when demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
  int status = 0;
  // `__cxa_demangle` returns a malloc'd buffer, so `std::free` must release it.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled != nullptr ? std::string(demangled.get()) : type.name();
}

}  // namespace engine
