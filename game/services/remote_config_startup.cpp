#include "game/services/remote_config_startup.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/services/remote_config_keys.h"

namespace Services {

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::Invalid:
      return "Invalid";
    case DependencyStatus::Unknown:
      break;
  }
  return "Unknown";
}

engine::Routine RunRemoteConfigStartup(RemoteConfigSource source, RemoteConfigValues defaults) {
  co_await engine::Wait::NextFrame();
  if (source.dependencies != DependencyStatus::Available) {
    engine::Log::Error(std::string("RemoteConfig:: The dependency check failed with status ") +
                       std::string(ToString(source.dependencies)) +
                       "; there are no remote values, and the ads keep the settings' pacing");
    co_return;
  }
  co_await engine::Wait::NextFrame();
  RemoteConfigValues values = defaults;
  if (source.file) {
    if (const auto remote = ReadRemoteConfigFile(*source.file))
      values = ReadRemoteValues(defaults, *remote, source.file->string());
  }
  RemoteConfigValues::SetCurrent(values);
}

}  // namespace Services
