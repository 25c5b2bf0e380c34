#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "game/progression/player_data.h"

namespace spellpath_tool {

// The profile as JSON: one object whose keys are PlayerData's members in file order; nested
// records as objects, lists as arrays of them, sets as arrays of strings in stored order, and
// absent members as null.
nlohmann::ordered_json ProfileToJson(const Profile::PlayerData& data);

// The reverse, of exactly that shape: a missing key (the error names every one), an unknown key,
// a value of the wrong kind or out of range for its member is an error naming the member (e.g.
// "SkinDatas[2].Id").
struct ProfileFromJsonResult {
  std::optional<Profile::PlayerData> data;
  std::string error;
};
ProfileFromJsonResult ProfileFromJson(const nlohmann::ordered_json& json);

}  // namespace spellpath_tool
