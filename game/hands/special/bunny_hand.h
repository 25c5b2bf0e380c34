#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/meshcut/blade.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/ui/callback_list.h"
#include "game/core/audio/loop_sound_player.h"
#include "game/environment/fx/beam_fx.h"
#include "game/hands/config/beam_hand_config.h"
#include "game/hands/control/hand.h"
#include "game/hands/special/weapon_fetch.h"

namespace Hands {

// A bunny held in the hand fires two parallel lasers from its eyes, `_eyeOffset` either side of
// them along the world's right axis. Every physics step while aiming, one ray from the eyes
// towards the aim point hurts the first thing it meets by the beam rule (damage per second for
// the target's kind, the element, the condition). A hit enemy is also cut: the blade, moved to
// the lasers' end and turned to look back at the eyes, begins a new cut, and the enemy counts a
// slice. While `LaserDamageActive` is off, enemies are neither hurt nor cut; obstacles and
// shields still are.
//
// Without a hit the lasers run to eyes + (aim point − eyes) × `_maxDistance`: the offset to the
// aim point is not normalised there, so they reach far beyond it (the ray itself is cast along
// the normalised direction, `_maxDistance` long).
//
// The bunny is fetched as the wand is (see `WeaponFetch`), on both animators.
class BunnyHand final : public AimHand, public engine::ui::CallbackReceiver {
 public:
  static constexpr const char* kAttackingParameter = "IsAttacking";
  static inline bool LaserDamageActive = true;

  static void Describe(engine::assets::TypeDescription<BunnyHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  bool WeaponReady() const override { return _fetch.Ready(); }
  // The base reset, then both lasers off.
  void ResetToInitialState() override;
  void StartAiming(Aim& aim) override;
  void EndAiming(Aim& aim) override;
  void TakeAim(Aim& aim, float deltaTime) override;

  void GetWeapon() { _fetch.Show(Bunny.Get()); }
  void OnWeaponReady() { _fetch.SetReady(); }
  std::span<const std::string_view> CallbackMethods() const override {
    return WeaponFetch::CallbackMethods();
  }
  void OnCallback(std::string_view method) override { _fetch.OnCallback(method, Bunny.Get()); }

  engine::meshcut::Blade* Knife() const { return _knife.Get(); }

  engine::Ref<engine::GameObject> Bunny;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Damage(const engine::physics::Collider& collider, float deltaTime);
  void SetAttacking(bool attacking);
  void ToggleLasers(bool state);

  const Data::Hands::BeamHandConfig* _config = nullptr;
  float _eyeOffset = 0.1f;
  engine::Ref<engine::Transform> _rayOirign;
  float _maxDistance = 25.0f;
  engine::physics::LayerMask _layers;
  engine::Ref<engine::anim::Animator> _animator;
  engine::Ref<engine::anim::Animator> _bunnyAnimator;
  engine::Ref<engine::meshcut::Blade> _knife;
  // Left and right.
  std::vector<engine::Ref<FX::BeamFX>> _beamFX;
  engine::Ref<Sounds::LoopSoundPlayer> _soundPlayer;
  WeaponFetch _fetch;
};

}  // namespace Hands
