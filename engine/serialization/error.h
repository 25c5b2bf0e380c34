#pragma once

#include <cstddef>
#include <string>

#include "engine/core/result.h"

namespace engine::serialization {

// What went wrong in a stream, and where: the byte offset of the record or value at fault.
struct Error {
  std::string message;
  std::size_t offset = 0;

  // "<message> at offset <N>", the form every tool and log line uses.
  std::string ToString() const { return message + " at offset " + std::to_string(offset); }
};

// A value or the stream error that prevented it (`Detail()` has the offset).
template <class T>
using Result = engine::Result<T, Error>;

}  // namespace engine::serialization
