#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_records.h"

namespace engine::serialization {

// Reads one whole MS-NRBF stream: the standard header, then records up to the message end, with
// every member reference resolved to an object of the stream. The graph views `bytes`, which
// must outlive it. Any fault gives an error with the offset of the record or value at fault.
Result<Graph> ReadNrbf(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

// Reads streams as ReadNrbf does into one graph it keeps, so that reading again reuses the tables
// of the reads before and allocates only to grow them.
class NrbfReader {
 public:
  explicit NrbfReader(ReadLimits limits = {}) : limits_(std::move(limits)) {}

  // The graph of `bytes`, valid until the next read and while `bytes` lives.
  Result<const Graph*> Read(std::span<const std::uint8_t> bytes);

 private:
  ReadLimits limits_;
  Graph graph_;
};

}  // namespace engine::serialization
