#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/ui/callback_list.h"
#include "game/core/audio/audio_event.h"
#include "game/core/utility/wait.h"
#include "game/hands/control/hand.h"
#include "game/hands/throwing/throwing_hand_model.h"

namespace Hands {

// What the knife, card, dove and flower hands share. A tap, when the hand's own ready flag allows
// it, plays the model's throw animation ("Attack"); at the animation's release frame the hand
// launches one pooled projectile from its launch point and reloads. The controller always finds
// the weapon ready: taps during a throw or a reload reach the hand and are dropped here.
//
// A hand whose configuration or projectile template cannot throw says so once and ignores its
// taps.
class ThrowingHand : public TapHand, public engine::ui::CallbackReceiver {
 public:
  static constexpr const char* kAttackTrigger = "Attack";
  static constexpr const char* kGetWeaponTrigger = "GetWeapon";

  static void Describe(engine::assets::TypeDescription<ThrowingHand>& d);

  bool WeaponReady() const override { return true; }
  // Called by the fetch animation (through its relay) when the weapon appears in the hand.
  virtual void GetWeapon() {}
  // "GetWeapon", wired to the fetch animation's relay.
  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  // Why the hand cannot throw, or empty (the content validator asks too).
  std::string ThrowProblem() const;
  // The direction of the next launch, as last aimed.
  const engine::Vector3& ThrowDirection() const noexcept { return _throwDirection; }

 protected:
  void Awake() override;
  void OnDisable() override;

  // The release frame of a throw a tap started.
  virtual void Release() = 0;
  virtual const engine::assets::Template* ProjectileTemplate() const = 0;
  // Where projectiles start, or null when the scene gives none.
  virtual engine::Transform* LaunchPoint() const = 0;

  // Starts a throw when `ready` is set and the hand can throw: the model plays "Attack" and
  // `ready` clears. Whether it started.
  bool StartThrow(bool& ready);
  // Casts the tap's ray `_maxDistance` far against `_layers` and aims from the launch point at
  // the hit, or at the ray's far end when it hits nothing.
  void CalculateDirection(const engine::Ray& ray);
  // The launch point (the hand itself, should it have gone since the throw began).
  engine::Transform& Origin() const;
  void SetModelTrigger(const char* trigger);
  // The reload of a hand that fetches a new weapon: the left hand is sent for it (the hub's
  // `GetWeapon`) as this hand's model plays its own fetch, then, after the reload wait, `ready`.
  engine::Routine FetchAnother(bool& ready);
  void PlayAt(const Audio::AudioEvent* sound, const engine::Transform& where) const;
  const Utility::Wait::SecondsWait& ReloadWait() const noexcept { return _reloadWait; }

  engine::Ref<ThrowingHandModel> _model;
  engine::physics::LayerMask _layers = engine::physics::Layers::DefaultQueryMask;
  float _maxDistance = 36.0f;
  float _reloadDuration = 0.5f;
  engine::Vector3 _throwDirection{0.0f};

 private:
  void OnAnimationThrow();

  Utility::Wait::SecondsWait _reloadWait{0.5f};
  bool _throwPending = false;
  bool _problemReported = false;
};

// `v` normalised, or zero when it is shorter than 1e-5.
engine::Vector3 NormalizedOrZero(const engine::Vector3& v);

}  // namespace Hands
