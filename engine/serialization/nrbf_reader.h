#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_graph.h"

namespace engine::serialization {

// Bounds for reading untrusted streams. Every count is checked against these and against the
// bytes left before anything is allocated.
struct ReadLimits {
  std::size_t maxInputBytes = std::size_t{16} << 20;
  std::size_t maxStringBytes = std::size_t{1} << 16;
  std::size_t maxMembers = 1024;
  std::size_t maxArrayLength = std::size_t{1} << 20;
  // How deep records may nest inside one another's members or elements.
  int maxDepth = 16;
  // The class names that may occur; a stream naming any other class is rejected. Empty: any.
  std::function<bool(std::string_view className)> allowClass;
};

// Reads one whole MS-NRBF stream: the standard header, then records up to the message end, with
// every member reference resolved to an object of the stream. The graph views `bytes`, which
// must outlive it. Any fault gives an error with the offset of the record or value at fault.
Result<Graph> ReadNrbf(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::serialization
