#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"
#include "engine/ui/callback_list.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/hands/shooting/gun.h"

namespace Hands {

// The bubble gun, driven by the aim-and-tap scheme: holding fires bubbles at the aim point, and
// each tap one 20 units along its ray, never more often than `FireRate` a second of game time
// (holding and tapping share the gate). Each shot spins the barrel for 0.1 s more. `BubleHand` is
// the game's own spelling, which content files use.
//
// The gun is fetched: hidden and not ready when the hand is brought out or switched, it appears
// at the fetch clip's "GetWeapon" key frame and is ready at its "WeaponReady" one.
class BubleHand final : public AimTapHand,
                        public Shooter,
                        public UpdateSys::IUpdatable,
                        public engine::ui::CallbackReceiver {
 public:
  static constexpr float kAimDistance = 20.0f;
  static constexpr float kSpinPerShot = 0.1f;
  static constexpr const char* kAttackingBool = "IsAttacking";
  static constexpr const char* kGetWeaponTrigger = "GetWeapon";

  static void Describe(engine::assets::TypeDescription<BubleHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  bool WeaponReady() const override { return _weaponReady; }
  void Tap(const engine::Ray& ray) override;
  void StartAiming(Aim& aim) override;
  void EndAiming(Aim& aim) override;
  void TakeAim(Aim& aim, float deltaTime) override;

  std::string ShotProblem() const override;
  const engine::assets::Template* ProjectileTemplate() const override {
    return _projectileTemplate;
  }

  // The fetch clip's key frames.
  void GetWeapon();
  void OnWeaponReady() { _weaponReady = true; }
  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  void OnSystemUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetAttacking(bool attacking);
  void Fire(const engine::Vector3& target);

  const Data::Hands::BubleHandConfig* _config = nullptr;
  engine::physics::LayerMask _layers = engine::physics::Layers::DefaultQueryMask;
  engine::Ref<engine::Transform> _shootOrigin;
  const engine::assets::Template* _projectileTemplate = nullptr;
  engine::Ref<engine::anim::Animator> _animator;
  const Audio::AudioEvent* shotSound = nullptr;
  engine::Ref<engine::GameObject> _weapon;
  bool _weaponReady = false;
  float _shootTimer = 0.0f;
  float _rotateTimer = 0.0f;
  engine::Ref<engine::Transform> _barrel;
  Gun _gun;
};

}  // namespace Hands
