#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/error.h"
#include "engine/serialization/nrbf_records.h"
#include "engine/serialization/nrbf_writer.h"
#include "engine/serialization/surrogate.h"
#include "game/progression/detail/mapping_tables.h"
#include "game/progression/detail/profile_schema.h"
#include "game/progression/detail/profile_stream.h"
#include "game/progression/player_data.h"

namespace Profile {

namespace detail {
// The root record's member layout as a save writes it, with the names of the runtime's lists
// over the game's records (they carry the library name) and of their item arrays, by member.
struct RootNames {
  static constexpr std::size_t kMembers = kFieldCount<PlayerData>;
  std::array<engine::serialization::MemberLayout, kMembers> layout{};
  std::array<std::string, kMembers> lists;
  std::array<std::string, kMembers> itemArrays;
};
}  // namespace detail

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
  // The layout refers to the names it holds.
  PlayerDataSerializer(const PlayerDataSerializer&) = delete;
  PlayerDataSerializer& operator=(const PlayerDataSerializer&) = delete;

  // Replaces `out`'s contents; reuses its storage.
  void Serialize(const PlayerData& data, std::vector<std::uint8_t>& out) const;

  // The surrogates consulted for values that have no record of their own (none, or null).
  void SetSurrogateSelector(const engine::serialization::SurrogateSelector* selector) {
    selector_ = selector;
  }
  const engine::serialization::SurrogateSelector* Selector() const { return selector_; }

 private:
  const engine::serialization::SurrogateSelector* selector_ = nullptr;
  std::string libraryName_;
  detail::RootNames names_;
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

// The largest profile file a reader takes; a larger one is not read at all.
std::size_t MaxPlayerDataBytes();

// One read with a reader of its own.
engine::serialization::Result<PlayerData> DeserializePlayerData(
    std::span<const std::uint8_t> bytes);

}  // namespace Profile
