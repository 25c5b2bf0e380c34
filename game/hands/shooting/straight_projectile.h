#pragma once

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/elements/symbol.h"
#include "game/hands/throwing/projectile_element.h"

namespace Hands {

// What the shooting hands' projectiles share: a straight flight at `Speed` along `Direction`,
// and after each physics step's move a sphere of `_checkRadius` swept `_checkDistance` along the
// flight, centred on the projectile, against `Layers`. The first hit ends the flight (each kind
// says what it does there); `Lifetime` counts down every frame and returns it at or below 0. The
// level's tracker takes back whatever is still flying when the level is cleaned up.
//
// The sweep has to be at least one step's flight long (`Speed` × the fixed step), or a fast
// projectile passes a thin target between two sweeps; the content validator checks it.
class StraightProjectile : public ProjectileElement,
                           public engine::FrameUpdate,
                           public engine::PhysicsStepUpdate {
 public:
  static void Describe(engine::assets::TypeDescription<StraightProjectile>& d);

  const Data::Symbol* Element = nullptr;
  float Lifetime = 0.0f;
  float Speed = 0.0f;
  engine::physics::LayerMask Layers = engine::physics::Layers::DefaultQueryMask;
  Data::Elements::Condition Effect;
  float Damage = 0.0f;

  const engine::Vector3& Direction() const noexcept { return _direction; }
  // Normalised (zero when shorter than 1e-5); the object's forward axis turns to it.
  void SetDirection(const engine::Vector3& direction);

  float CheckDistance() const noexcept { return _checkDistance; }
  float CheckRadius() const noexcept { return _checkRadius; }

  void Update() override;
  void FixedUpdate() override;

 protected:
  // A hit of the sweep; the projectile is still in service. Each kind decommissions itself.
  virtual void OnHit(engine::physics::Collider& collider, const engine::Vector3& point) = 0;
  // `Damage` with `Element` to the collider's target, then `Effect` unless its duration is 0.
  void DamageTarget(engine::physics::Collider& collider) const;

 private:
  float _checkDistance = 1.0f;
  float _checkRadius = 0.1f;
  engine::Vector3 _direction{0.0f};
};

}  // namespace Hands
