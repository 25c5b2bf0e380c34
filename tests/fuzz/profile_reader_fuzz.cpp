#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/nrbf_reader.h"
#include "game/progression/detail/graph_mapping.h"
#include "game/progression/detail/profile_checks.h"
#include "game/progression/detail/profile_stream.h"
#include "game/progression/player_data_format.h"

// Any bytes at all go through the general reader (every record kind, no allow-list) and the
// profile reader; either may refuse them, neither may crash, hang or grow without bound.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  auto graph = engine::serialization::ReadNrbf(bytes);
  if (graph) {
    for (const auto& object : graph.Value().Objects()) {
      for (const auto& value : graph.Value().Values(object)) {
        if (value.IsReference() && graph.Value().Find(value.ReferenceId()) == nullptr) {
          __builtin_trap();  // the reader promised every reference has a target
        }
      }
    }
  }
  // The profile's fast path may leave a stream to the general one, but may not read one that the
  // general reader and mapping refuse, nor read it otherwise.
  const auto limits = Profile::detail::ProfileLimits();
  Profile::detail::StreamTables stream;
  if (auto fast = Profile::detail::ReadInStreamOrder(bytes, limits, stream)) {
    auto general = engine::serialization::ReadNrbf(bytes, limits);
    if (!general) __builtin_trap();
    Profile::detail::MappingTables tables;
    auto mapped = Profile::detail::MapGraph(general.Value(), tables);
    if (!mapped || !(mapped.Value() == *fast)) __builtin_trap();
  }
  auto profile = Profile::DeserializePlayerData(bytes);
  if (profile) {
    // What was read must write and read back to the same record.
    auto again = Profile::DeserializePlayerData(Profile::SerializePlayerData(profile.Value()));
    if (!again || !(again.Value() == profile.Value())) __builtin_trap();
  }
  return 0;
}
