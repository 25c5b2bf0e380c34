/*
 * Holds the behaviour that beam and area hands share. StartAiming and EndAiming switch the effect,
 * the animator flag and the sound as a pair, while Damage reads the configuration that the
 * subclass supplies through ContinuousConfig. References are checked before use, so a hand without
 * an effect, animator or sound still deals damage.
 */
#include "game/hands/beam/continuous_hand.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Hands {

using Data::Contracts::TargetType;

void ContinuousHand::Describe(engine::assets::TypeDescription<ContinuousHand>& d) {
  d.Inherit<Hand>()
      .Field("_animator", &ContinuousHand::_animator)
      .Field("_beamFX", &ContinuousHand::_beamFX)
      .Field("_soundPlayer", &ContinuousHand::_soundPlayer);
}

void ContinuousHand::Awake() {
  if (ContinuousConfig() == nullptr) {
    engine::Log::Warning(ClassName() + ":: \"" + GetGameObject().Path() +
                         "\" has no configuration of its family; it deals no damage.");
  }
}

void ContinuousHand::ResetToInitialState() {
  AimHand::ResetToInitialState();
  ToggleFX(false);
}

void ContinuousHand::StartAiming(Aim&) {
  ToggleFX(true);
  if (engine::anim::Animator* animator = _animator.Get())
    animator->SetBool(kAttackingParameter, true);
  if (Sounds::LoopSoundPlayer* sound = _soundPlayer.Get()) sound->Play();
}

void ContinuousHand::EndAiming(Aim&) {
  ToggleFX(false);
  if (engine::anim::Animator* animator = _animator.Get())
    animator->SetBool(kAttackingParameter, false);
  if (Sounds::LoopSoundPlayer* sound = _soundPlayer.Get()) sound->SmoothPause();
}

void ContinuousHand::ToggleFX(bool state) {
  // Switches the effect's whole game object, not just the component.
  if (FX::BeamFX* fx = _beamFX.Get()) fx->GetGameObject().SetActive(state);
}

float ContinuousHand::GetDamageFor(const Data::Hands::ContinuousHandConfig& config,
                                   TargetType type) {
  switch (type) {
    case TargetType::Creature:
      return config.CreatureDamage();
    case TargetType::ProtectiveElement:
      return config.ProtectionDamage();
    // Leaves the switch for the shared return, so a value outside the listed kinds also gets
    // obstacle damage.
    case TargetType::Obstacle:
      break;
  }
  return config.ObstacleDamage();
}

void ContinuousHand::Damage(Data::Contracts::IDamagable& damagable, float deltaTime) const {
  const Data::Hands::ContinuousHandConfig* config = ContinuousConfig();
  if (config == nullptr) return;
  // Scaling by the step keeps the total independent of the step rate: 50 per second at 0.02 is 1
  // per call.
  damagable.TakeDamage(GetDamageFor(*config, damagable.Type()) * deltaTime, config->Element());
  // Not scaled by time, and applied again on each call.
  damagable.ApplyCondition(config->Condition());
}

// ViewConfig calls this only with a configuration present, which the `Config()->AssetPath()` below
// relies on.
void ContinuousHand::ReportWrongConfig(const std::type_info& wanted) const {
  std::string kind = engine::TypeName(wanted);
  // Keeps what follows the last colon. Without a colon, `rfind` returns `npos`, adding 1 wraps to
  // 0, and nothing is erased.
  kind.erase(0, kind.rfind(':') + 1);
  engine::Log::Warning(ClassName() + ":: \"" + GetGameObject().Path() +
                       "\" takes a configuration of kind " + kind + ", but " +
                       Config()->AssetPath() + " is another kind; it hits without its own effect.");
}

std::string ContinuousHand::ClassName() const {
  // `typeid(*this)` yields the concrete class, so a warning raised in this base still names the
  // actual hand.
  std::string name = engine::TypeName(typeid(*this));
  return name.erase(0, name.rfind(':') + 1);
}

float ContinuousHand::HealthRatio(const Data::Contracts::IHealth& health) {
  // Avoids dividing by zero; 30 of 120 gives 0.25.
  return health.MaxHealth() > 0.0f ? health.CurrentHealth() / health.MaxHealth() : 0.0f;
}

}  // namespace Hands
