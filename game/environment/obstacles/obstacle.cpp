#include "game/environment/obstacles/obstacle.h"

#include "engine/core/log.h"
#include "engine/services/haptics.h"
#include "game/core/update/update_system.h"
#include "game/core/utility/engine_ext.h"

namespace Envirnoment {

void Obstacle::Describe(engine::assets::TypeDescription<Obstacle>& d) {
  d.Field("_maxHealth", &Obstacle::_maxHealth).Field("_damageSettings", &Obstacle::_damageSettings);
}

void Obstacle::TakeDamage(float damage, const Data::Symbol* element) {
  TakeDamage(_damageSettings.GetMultiplier(element) * damage);
}

void Obstacle::TakeDamage(float damage) {
  if (_isBroken) return;
  _currentHealth -= damage;
  if (_currentHealth > 0.0f) return;
  _isBroken = true;
  engine::services::Haptics::MediumPulse();
  Break();
}

float Obstacle::FadeProgress(float start, float duration, const char* field) {
  if (duration > 0.0f) return (UpdateSys::UpdateSystem::TimeTotal() - start) / duration;
  if (!_zeroFadeLogged) {
    _zeroFadeLogged = true;
    engine::Log::Warning(Utility::EngineExt::ComponentName(*this) + field +
                         " is not above 0; the fade ends at once.");
  }
  return 1.0f;
}

}  // namespace Envirnoment
