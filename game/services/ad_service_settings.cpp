#include "game/services/ad_service_settings.h"

namespace Services {

void AdServiceSettings::Describe(engine::assets::TypeDescription<AdServiceSettings>& d) {
  d.Field("_remoteConfigEnabled", &AdServiceSettings::_remoteConfigEnabled)
      .Field("_intGraceTime", &AdServiceSettings::_intGraceTime)
      .Field("_intGraceLevel", &AdServiceSettings::_intGraceLevel)
      .Field("_cooldownBetweenInts", &AdServiceSettings::_cooldownBetweenInts)
      .Field("_cooldownAfterRvs", &AdServiceSettings::_cooldownAfterRvs)
      .Field("_videoCountdown", &AdServiceSettings::_videoCountdown);
}

RemoteConfigValues AdServiceSettings::Defaults() const {
  RemoteConfigValues values;
  values.int_grace_time = _intGraceTime;
  values.int_grace_level = _intGraceLevel;
  values.cooldown_between_INTs = _cooldownBetweenInts;
  values.cooldown_after_RVs = _cooldownAfterRvs;
  return values;
}

}  // namespace Services
