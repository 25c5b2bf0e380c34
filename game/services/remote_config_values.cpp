#include "game/services/remote_config_values.h"

namespace Services {

namespace {
std::optional<RemoteConfigValues>& Stored() {
  static std::optional<RemoteConfigValues> values;
  return values;
}
}  // namespace

const std::optional<RemoteConfigValues>& RemoteConfigValues::Current() {
  return Stored();
}

void RemoteConfigValues::SetCurrent(std::optional<RemoteConfigValues> values) {
  Stored() = values;
}

}  // namespace Services
