#include <utility>

#include "engine/serialization/nrbf_reader.h"
#include "game/progression/detail/graph_mapping.h"
#include "game/progression/detail/profile_checks.h"
#include "game/progression/detail/profile_stream.h"
#include "game/progression/player_data_format.h"

namespace Profile {

PlayerDataReader::PlayerDataReader() : limits_(detail::ProfileLimits()) {}

engine::serialization::Result<PlayerData> PlayerDataReader::Read(
    std::span<const std::uint8_t> bytes) {
  // Files as the game and the runtime's serializer write them map straight in. The general reader
  // takes any other order, and tells what is wrong with a damaged file and where.
  if (auto data = detail::ReadInStreamOrder(bytes, limits_, stream_)) return std::move(*data);
  auto graph = engine::serialization::ReadNrbf(bytes, limits_);
  if (!graph) return graph.Detail();
  return detail::MapGraph(graph.Value(), mapping_);
}

std::size_t MaxPlayerDataBytes() {
  return detail::ProfileLimits().maxInputBytes;
}

engine::serialization::Result<PlayerData> DeserializePlayerData(
    std::span<const std::uint8_t> bytes) {
  return PlayerDataReader().Read(bytes);
}

}  // namespace Profile
