#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/player_data.h"

// The records the reference profile files hold (tests/data/profile/MakeProfiles.cs makes them
// with the runtime's standard serializer), built again here member for member.
namespace ProfileSamples {

Profile::PlayerData MidGame();
Profile::PlayerData Full();
Profile::PlayerData EmptyCollections();
Profile::PlayerData SharedStrings();
Profile::PlayerData OneSetEmpty(bool firstEmpty);

std::vector<std::uint8_t> ReadReferenceFile(const std::string& name);
std::string ReferencePath(const std::string& name);

}  // namespace ProfileSamples
