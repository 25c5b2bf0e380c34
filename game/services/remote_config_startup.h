#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/routine.h"
#include "game/services/remote_config_values.h"

namespace Services {

// What the remote-configuration service's dependency check reports.
enum class DependencyStatus { Available, Missing, Disabled, Invalid, Unknown };

std::string_view ToString(DependencyStatus status);

// Our stand-in for the remote-configuration service: what its dependency check reports (tests
// make it fail) and the file its remote values come from (none: every key keeps its default).
struct RemoteConfigSource {
  DependencyStatus dependencies = DependencyStatus::Available;
  std::optional<std::filesystem::path> file;
};

// The start-up of the remote configuration, as a routine to run on the service's component:
// 1. the dependency check, which completes on the next frame;
// 2. if it failed, an error naming its status, and `RemoteConfigValues` stays unset;
// 3. otherwise the defaults are set, and once that has finished (a frame later) each key is read
//    as its type over them into `RemoteConfigValues`.
engine::Routine RunRemoteConfigStartup(RemoteConfigSource source, RemoteConfigValues defaults);

}  // namespace Services
