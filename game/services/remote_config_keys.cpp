#include "game/services/remote_config_keys.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/diagnostic.h"
#include "engine/core/log.h"

namespace Services {

namespace {

using Values = RemoteConfigValues;

constexpr RemoteKey kKeys[] = {
    {"int_grace_time", &Values::int_grace_time},
    {"int_grace_level", &Values::int_grace_level},
    {"cooldown_between_INTs", &Values::cooldown_between_INTs},
    {"cooldown_after_RVs", &Values::cooldown_after_RVs},
    {"Show_int_if_fail", &Values::Show_int_if_fail},
    {"INT_in_stage", &Values::INT_in_stage},
};

const RemoteKey* FindKey(const std::string& name) {
  for (const RemoteKey& key : kKeys) {
    if (name == key.name) return &key;
  }
  return nullptr;
}

// Reads `value` into the field, or says which type the key wants.
std::optional<const char*> Read(const nlohmann::json& value, Values& values,
                                double Values::*field) {
  if (!value.is_number()) return "a number (double)";
  values.*field = value.get<double>();
  return std::nullopt;
}

std::optional<const char*> Read(const nlohmann::json& value, Values& values,
                                std::int64_t Values::*field) {
  if (!value.is_number_integer() ||
      (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)) {
    return "a whole number (64-bit int)";
  }
  values.*field = value.get<std::int64_t>();
  return std::nullopt;
}

std::optional<const char*> Read(const nlohmann::json& value, Values& values, bool Values::*field) {
  if (!value.is_boolean()) return "true or false (bool)";
  values.*field = value.get<bool>();
  return std::nullopt;
}

std::vector<std::string> KeyNames() {
  std::vector<std::string> names;
  for (const RemoteKey& key : kKeys)
    names.emplace_back(key.name);
  return names;
}

}  // namespace

std::span<const RemoteKey> RemoteKeys() {
  return kKeys;
}

RemoteConfigValues ReadRemoteValues(RemoteConfigValues defaults, const nlohmann::json& remote,
                                    const std::string& origin) {
  for (const auto& item : remote.items()) {
    const std::string& name = item.key();
    const nlohmann::json& value = item.value();
    const RemoteKey* key = FindKey(name);
    if (key == nullptr) {
      std::string hint = engine::assets::DidYouMean(name, KeyNames());
      engine::Log::Warning("RemoteConfig:: \"" + origin + "\": the key \"" + name +
                           "\" is not a remote key and is ignored" +
                           (hint.empty() ? "" : "; " + hint));
      continue;
    }
    const auto wanted =
        std::visit([&](auto field) { return Read(value, defaults, field); }, key->field);
    if (wanted) {
      engine::Log::Error("RemoteConfig:: \"" + origin + "\": the key \"" + name + "\" needs " +
                         *wanted + ", not " + value.dump() + "; it keeps its default");
    }
  }
  return defaults;
}

std::optional<nlohmann::json> ReadRemoteConfigFile(const std::filesystem::path& file) {
  const std::string shown = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("RemoteConfig:: \"" + shown +
                       "\" could not be opened; every remote key keeps its default");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& error) {
    engine::Log::Error("RemoteConfig:: \"" + shown + "\" is not JSON (" + error.what() +
                       "); every remote key keeps its default");
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    engine::Log::Error("RemoteConfig:: \"" + shown +
                       "\" holds no object of remote keys; every remote key keeps its default");
    return std::nullopt;
  }
  return parsed;
}

}  // namespace Services
