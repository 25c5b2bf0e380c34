#pragma once

#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "game/services/remote_config_values.h"

namespace Services {

// The ad service's own settings: whether it starts the remote configuration, the pacing it uses
// until remote values arrive (or for good when they never do), and the length of the window's
// simulated rewarded video.
class AdServiceSettings final : public engine::assets::Asset {
 public:
  bool _remoteConfigEnabled = true;
  double _intGraceTime = 30.0;
  std::int64_t _intGraceLevel = 2;
  double _cooldownBetweenInts = 45.0;
  double _cooldownAfterRvs = 30.0;
  float _videoCountdown = 5.0f;

  static void Describe(engine::assets::TypeDescription<AdServiceSettings>& d);

  // The remote keys' defaults: the four from these settings, both switches off.
  RemoteConfigValues Defaults() const;
};

}  // namespace Services
