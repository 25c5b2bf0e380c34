#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update/updatables.h"
#include "game/enemies/elements/symbol.h"
#include "game/hands/throwing/projectile_element.h"

namespace Hands {

// The earth hand's boulder: driven straight along `Direction` at `Speed` for `MaxDistance`, then
// slowed by `VelocityReduction` and left to roll. Every collision start hurts what it touches in
// proportion to the impulse the pair exchanged (`MaxDamage` at `MaxImpulse` and above, no
// condition) and knocks a hit ragdoll bone away from the boulder. It stays in the level until the
// level's cleanup takes it back.
class Boulder final : public ProjectileElement,
                      public UpdateSys::IFixedUpdatable,
                      public engine::physics::CollisionListener {
 public:
  static void Describe(engine::assets::TypeDescription<Boulder>& d);

  const Data::Symbol* Element = nullptr;
  float MaxDamage = 0.0f;
  float MaxPuppetPushForce = 0.0f;
  float MaxImpulse = 0.0f;
  float Speed = 0.0f;
  float MaxDistance = 0.0f;
  float VelocityReduction = 0.0f;

  engine::physics::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
  const engine::Vector3& Direction() const noexcept { return _direction; }
  // Normalised (zero when shorter than 1e-5).
  void SetDirection(const engine::Vector3& direction);

  // Gives the body `mass`, spins it once with `torque` (an impulse) and drives it along
  // `Direction` for `MaxDistance / Speed` seconds. Without a positive `Speed` there is no driven
  // flight: the boulder rolls from rest.
  void Launch(float mass, const engine::Vector3& torque);
  bool InFlight() const noexcept { return _flyTimer > 0.0f; }

  void OnSystemFixedUpdate(float deltaTime) override;
  void OnCollisionEnter(const engine::physics::Collision& collision) override;

  // The share of `MaxDamage` an impulse of that size deals: |impulse| / `MaxImpulse` in [0, 1].
  float Strength(const engine::Vector3& impulse) const;

 protected:
  void OnCommission() override;
  void OnDecommission() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::physics::Rigidbody> _rigidbody;
  engine::Vector3 _direction{0.0f};
  engine::Vector3 _velocity{0.0f};
  float _flyTimer = 0.0f;
};

}  // namespace Hands
