#pragma once

#include <cstdint>
#include <optional>

namespace Services {

// The remote values that pace the ads, one field per remote key (named as the keys are). Set
// once the start-up has read them; unset before that, and for the whole run when the remote
// configuration did not start (its dependency check failed, or the settings turn it off).
struct RemoteConfigValues {
  double int_grace_time = 0.0;
  std::int64_t int_grace_level = 0;
  double cooldown_between_INTs = 0.0;
  double cooldown_after_RVs = 0.0;
  bool Show_int_if_fail = false;
  bool INT_in_stage = false;

  static const std::optional<RemoteConfigValues>& Current();
  // The start-up sets them; a new run (or a test) clears them.
  static void SetCurrent(std::optional<RemoteConfigValues> values);

  friend bool operator==(const RemoteConfigValues&, const RemoteConfigValues&) = default;
};

}  // namespace Services
