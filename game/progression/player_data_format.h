#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_records.h"
#include "game/progression/color_surrogate.h"
#include "game/progression/detail/mapping_tables.h"
#include "game/progression/detail/profile_stream.h"
#include "game/progression/player_data.h"

namespace Profile {

// The library name the profile file records for the game's own types. Files written under any
// other name read the same.
inline constexpr std::string_view kLibraryName =
    "Spellpath, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Writes a PlayerData as the MS-NRBF stream the runtime's standard serializer makes of the same
// record: the same records in the same order with the same ids, byte for byte. Collections are
// written as freshly built ones (a set's version is its count, capacities as the runtime grows
// them), each string is written where it first occurs, and empty strings are one shared
// instance, as the runtime keeps them.
class PlayerDataSerializer {
 public:
  explicit PlayerDataSerializer(std::string_view libraryName = kLibraryName);

  // Replaces `out`'s contents; reuses its storage.
  void Serialize(const PlayerData& data, std::vector<std::uint8_t>& out) const;

  // The surrogates for values the stream has no record of its own for (the record holds none of
  // them today).
  void SetSurrogateSelector(const Selector& selector) { selector_ = selector; }
  const Selector& SurrogateSelector() const noexcept { return selector_; }

 private:
  Selector selector_;
  std::string libraryName_;
  std::string levelTrackList_;
  std::string skinList_;
  std::string skinSelectionList_;
  std::string skinShopList_;
};

std::vector<std::uint8_t> SerializePlayerData(const PlayerData& data);

// Reads profile files strictly: only the profile's own records and the runtime's list, set and
// string comparer, each with exactly its members and member types, under any library name.
// Anything else is an error naming the record or member and the byte offset. A reader keeps its
// tables between reads, so reading again allocates little more than the record it returns.
class PlayerDataReader {
 public:
  PlayerDataReader();

  engine::serialization::Result<PlayerData> Read(std::span<const std::uint8_t> bytes);

 private:
  engine::serialization::ReadLimits limits_;
  detail::StreamTables stream_;
  detail::MappingTables mapping_;
};

// One read with a reader of its own.
engine::serialization::Result<PlayerData> DeserializePlayerData(
    std::span<const std::uint8_t> bytes);

}  // namespace Profile
