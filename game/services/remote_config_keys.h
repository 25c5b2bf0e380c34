#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "game/services/remote_config_values.h"

namespace Services {

// One remote key: its name and the field it fills, whose type is the type the key is read as.
struct RemoteKey {
  const char* name;
  std::variant<double RemoteConfigValues::*, std::int64_t RemoteConfigValues::*,
               bool RemoteConfigValues::*>
      field;
};

// The six keys, in the order the service documents them. Every reader walks this one table.
std::span<const RemoteKey> RemoteKeys();

// `defaults` with each key of `remote` (a JSON object) read as its key's type. A value of the
// wrong type is an error that names `origin`, the key and the type wanted, and that key keeps
// its default; an unknown key is a warning. Both are logged and the rest is read.
RemoteConfigValues ReadRemoteValues(RemoteConfigValues defaults, const nlohmann::json& remote,
                                    const std::string& origin);

// The JSON object in `file`, or nothing when the file cannot be read, is not JSON or holds
// something else than an object (an error naming the file is logged: every key keeps its
// default).
std::optional<nlohmann::json> ReadRemoteConfigFile(const std::filesystem::path& file);

}  // namespace Services
