#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update/updatables.h"
#include "game/enemies/elements/symbol.h"
#include "game/hands/throwing/projectile_element.h"

namespace Hands {

// What knives and cards share: a straight flight at constant speed with the mesh spinning, a
// sphere swept along the blade every physics step, and on the first hit the blade sticks into
// what it met (and follows it until the level is cleaned up), deals its damage once, with no
// condition, and knocks a hit ragdoll bone. One that meets nothing returns to its pool once it
// is more than `MaxDistance` from where it left.
//
// A blade touches nothing but what its sweep finds, so it needs no body in the simulation: one
// without a rigid body moves itself at its velocity every physics step, and pools and sticks
// without the simulation's work of taking a body in and out.
class ThrownBlade : public ProjectileElement, public UpdateSys::IFixedUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<ThrownBlade>& d);

  const Data::Symbol* Element = nullptr;
  float Damage = 0.0f;
  float Speed = 0.0f;
  float PuppetPushForce = 0.0f;
  engine::physics::LayerMask Layers = engine::physics::Layers::DefaultQueryMask;
  float MaxDistance = 25.0f;

  const engine::Vector3& Direction() const noexcept { return _direction; }
  // Normalised (zero when shorter than 1e-5); the object's forward axis turns to it.
  void SetDirection(const engine::Vector3& direction);

  // Flying: launched and not yet stuck or returned.
  bool InFlight() const noexcept { return _inFlight; }
  void OnSystemFixedUpdate(float deltaTime) override;

 protected:
  void Launch();
  void OnCommission() override;
  void OnDecommission() override;
  void OnDisable() override;

  virtual float CheckRadius() const = 0;
  // How the stuck blade sits: called once it is at the hit point, before it is parented.
  virtual void OrientStuck() = 0;
  // After the hit's damage and push.
  virtual void AfterHit() {}

  engine::Ref<engine::physics::Rigidbody> _rigidbody;
  engine::Ref<engine::Transform> _model;
  engine::Vector3 _rotationSpeed{0.0f};
  engine::Ref<engine::Transform> _checkStart;
  engine::Ref<engine::Transform> _checkEnd;
  engine::Vector3 _velocity{0.0f};
  engine::Vector3 _launchPos{0.0f};

 private:
  void StopFlying();
  // Where a check point of the sweep is now (the blade's own place without one).
  engine::Vector3 CheckPoint(const engine::Transform* point);
  void Hit(const engine::physics::RaycastHit& hit);

  engine::Vector3 _direction{0.0f};
  bool _inFlight = false;
};

}  // namespace Hands
