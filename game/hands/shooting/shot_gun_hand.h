#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"
#include "engine/render/particle_system.h"
#include "engine/ui/callback_list.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/hands/shooting/gun.h"

namespace Hands {

// The shotgun, driven by taps. A tap aims 20 units along its ray and, when the cool-down
// (1 ÷ `FireRate`) is over and the last shot's animation has reached its "WeaponShot" key frame,
// fires `ProjectileCount` pellets, each turned by up to `SpreadAngle` degrees about x and about
// y. Taps before then are dropped, never queued.
//
// The gun is fetched: hidden and not ready when the hand is brought out or switched, it appears
// at the fetch clip's "GetWeapon" key frame and is ready at its "WeaponReady" one.
class ShotGunHand final : public TapHand,
                          public Shooter,
                          public UpdateSys::IUpdatable,
                          public engine::ui::CallbackReceiver {
 public:
  static constexpr float kAimDistance = 20.0f;
  static constexpr const char* kShotTrigger = "IsAttacking";
  static constexpr const char* kGetWeaponTrigger = "GetWeapon";

  static void Describe(engine::assets::TypeDescription<ShotGunHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  bool WeaponReady() const override { return _weaponReady; }
  void Tap(const engine::Ray& ray) override;

  std::string ShotProblem() const override;
  const engine::assets::Template* ProjectileTemplate() const override {
    return _projectileTemplate;
  }

  // The fetch clip's key frames and the shot clip's.
  void GetWeapon();
  void OnWeaponReady() { _weaponReady = true; }
  void WeaponShot() { _inShoot = false; }
  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  void OnSystemUpdate(float deltaTime) override;

  float ShootTimer() const noexcept { return _shootTimer; }
  bool InShoot() const noexcept { return _inShoot; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Shot(const engine::Vector3& target);

  const Data::Hands::ShotGunHandConfig* _config = nullptr;
  engine::physics::LayerMask _layers = engine::physics::Layers::DefaultQueryMask;
  engine::Ref<engine::Transform> _shootOrigin;
  const engine::assets::Template* _projectileTemplate = nullptr;
  engine::Ref<engine::anim::Animator> _animator;
  const Audio::AudioEvent* shotSound = nullptr;
  engine::Ref<engine::render::ParticleSystem> _VFX;
  engine::Ref<engine::GameObject> _weapon;
  bool _weaponReady = false;
  float _shootTimer = 0.0f;
  bool _inShoot = false;
  Gun _gun;
};

}  // namespace Hands
