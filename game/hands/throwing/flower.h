#pragma once

#include <array>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/core/audio/audio_event.h"
#include "game/core/update/updatables.h"
#include "game/enemies/elements/symbol.h"
#include "game/hands/throwing/projectile_element.h"

namespace Hands {

// A thrown flower bomb: driven straight for `MaxDistance` (then slowed and left to fall), it
// explodes when that flight ends or at its first touch, whichever comes first, and only once.
// The blast damages every collider within `ExplosionRadius` on its layers (`MaxDamage` each, with
// no condition; at most 100 colliders), knocks the enemies it reaches by their root bone, shakes
// the phone, and plays its effects; 5 s later the flower returns to its pool.
//
// A flower returned early (a level's cleanup) or disabled stops flying at once: it never
// explodes out of service.
class Flower final : public ProjectileElement,
                     public UpdateSys::IFixedUpdatable,
                     public UpdateSys::IUpdatable,
                     public engine::physics::CollisionListener {
 public:
  static constexpr std::size_t kMaxBlastColliders = 100;
  static constexpr float kBlastShowTime = 5.0f;

  static void Describe(engine::assets::TypeDescription<Flower>& d);

  const Data::Symbol* Element = nullptr;
  float ExplosionRadius = 0.0f;
  float MaxDamage = 0.0f;
  float MaxPuppetPushForce = 0.0f;
  float MaxImpulse = 0.0f;
  float Speed = 0.0f;
  float MaxDistance = 0.0f;
  float VelocityReduction = 0.0f;

  const engine::Vector3& Direction() const noexcept { return _direction; }
  // Normalised (zero when shorter than 1e-5).
  void SetDirection(const engine::Vector3& direction);

  // Gives the body `mass`, spins it with `torque` (an impulse), drives it along `Direction` at
  // `Speed` for `MaxDistance / Speed` seconds and starts the physics steps.
  void Launch(float mass, const engine::Vector3& torque);

  bool InFlight() const noexcept { return _flying; }
  bool IsActivated() const noexcept { return _isActivated; }

  void OnSystemFixedUpdate(float deltaTime) override;
  // Counts the blast's show down (the frame pass runs only then).
  void OnSystemUpdate(float deltaTime) override;
  void OnCollisionEnter(const engine::physics::Collision& collision) override;

 protected:
  void OnCommission() override;
  void OnDecommission() override;
  void OnDisable() override;

 private:
  void Explode();
  void Damage(engine::physics::Collider& collider);
  void Push(engine::physics::Collider& collider);
  void Blast();
  void StopUpdates();

  engine::Ref<engine::GameObject> _rootObject;
  engine::Ref<engine::physics::Rigidbody> _rigidbody;
  engine::Ref<engine::physics::Collider> _collider;
  engine::physics::LayerMask _layers = engine::physics::Layers::DefaultQueryMask;
  std::vector<engine::Ref<engine::render::ParticleSystem>> _explosionVfx;
  std::vector<engine::Ref<engine::render::ParticleSystem>> _explosionAdditionalVfx;
  const Audio::AudioEvent* explosionSfx = nullptr;
  engine::Vector3 _direction{0.0f};
  engine::Vector3 _velocity{0.0f};
  float _flyTimer = 0.0f;
  bool _isActivated = false;
  bool _flying = false;
  // Seconds of the blast's show left; counted on the frame pass, so that a blast starts no
  // routine.
  float _blastTimeLeft = 0.0f;
  std::array<engine::Ref<engine::physics::Collider>, kMaxBlastColliders> _explosionHit;
};

}  // namespace Hands
