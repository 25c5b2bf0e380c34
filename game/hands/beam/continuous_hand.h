#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "game/core/audio/loop_sound_player.h"
#include "game/enemies/elements/contracts.h"
#include "game/environment/fx/beam_fx.h"
#include "game/hands/config/continuous_hand_config.h"
#include "game/hands/control/hand.h"

namespace Hands {

// What beam and area hands share: while the finger is held the effect object is on, the
// animator's "IsAttacking" is set and the looping sound plays (it fades out when the finger
// lifts); every physics step each hit target takes the configured damage per second times the
// step and the configured condition again.
class ContinuousHand : public AimHand {
 public:
  static constexpr std::string_view kAttackingParameter = "IsAttacking";

  static void Describe(engine::assets::TypeDescription<ContinuousHand>& d);

  // Always: the weapon is the hand itself.
  bool WeaponReady() const override { return true; }
  // The base reset, then the effect off.
  void ResetToInitialState() override;
  void StartAiming(Aim& aim) override;
  void EndAiming(Aim& aim) override;

  virtual void ToggleFX(bool state);

  // The per-second damage the configuration gives a target of that kind.
  static float GetDamageFor(const Data::Hands::ContinuousHandConfig& config,
                            Data::Contracts::TargetType type);

 protected:
  void Awake() override;

  // The configuration as both families read it; null without one.
  virtual const Data::Hands::ContinuousHandConfig* ContinuousConfig() const = 0;
  // The damage rule: damage for the target's kind times `deltaTime`, tagged with the hand's
  // element, then the hand's condition. Nothing without a configuration.
  void Damage(Data::Contracts::IDamagable& damagable, float deltaTime) const;
  // The configuration viewed as the subclass a variant reads; null (reported, on wake) when the
  // scene gave another kind: the hand then hits without its own effect.
  template <class C>
  const C* ViewConfig() const {
    const Data::Hands::HandConfig* config = Config();
    const auto* view = dynamic_cast<const C*>(config);
    if (view == nullptr && config != nullptr) ReportWrongConfig(typeid(C));
    return view;
  }
  // "IceHand" for a Hands::IceHand: how warnings name the hand's class.
  std::string ClassName() const;
  // Current over maximum health; a health pool with no maximum counts as spent.
  static float HealthRatio(const Data::Contracts::IHealth& health);

  engine::Ref<engine::anim::Animator> _animator;
  engine::Ref<FX::BeamFX> _beamFX;
  engine::Ref<Sounds::LoopSoundPlayer> _soundPlayer;

 private:
  void ReportWrongConfig(const std::type_info& wanted) const;
};

}  // namespace Hands
