#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_graph.h"
#include "engine/serialization/nrbf_records.h"

namespace engine::serialization {

// Reads one whole MS-NRBF stream: the standard header, then records up to the message end, with
// every member reference resolved to an object of the stream. The graph views `bytes`, which
// must outlive it. Any fault gives an error with the offset of the record or value at fault.
Result<Graph> ReadNrbf(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::serialization
