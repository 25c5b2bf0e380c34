#pragma once

#include <span>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/callback_list.h"
#include "game/enemies/elements/condition.h"
#include "game/enemies/elements/symbol.h"
#include "game/hands/throwing/projectile_element.h"

namespace Enemies {
class Enemy;
}

namespace Hands {

// A released dove. It flies straight, sweeping a sphere ahead of it; the first enemy it meets it
// latches onto, circling its head (bobbing up and down every 4 s) and pecking it `AttackRate`
// times a second after `FirstAttackDelay`, each peck dealing `Damage` and applying `Effect`
// (unless its duration is 0). Anything else it meets it hits once the same way and is returned.
// It flies away upwards when its `Lifetime` ends, when its enemy's health is gone or when its
// enemy is gone, and is returned 3 s later.
//
// The pecks themselves land on the peck animation's "DoveAttack" key frame (through its relay),
// so a dove pecks only with its animations in place.
class DoveProjectile final : public ProjectileElement,
                             public engine::FrameUpdate,
                             public engine::PhysicsStepUpdate,
                             public engine::ui::CallbackReceiver {
 public:
  static constexpr float kLeavingTime = 3.0f;

  static void Describe(engine::assets::TypeDescription<DoveProjectile>& d);

  const Data::Symbol* Element = nullptr;
  float Damage = 0.0f;
  Data::Elements::Condition Effect;
  float AttackRate = 1.0f;
  float Lifetime = 0.0f;
  float Speed = 0.0f;
  float FlyAroundSpeed = 0.0f;
  float FirstAttackDelay = 0.0f;
  engine::physics::LayerMask Layers = engine::physics::Layers::DefaultQueryMask;

  // Normalised (zero when shorter than 1e-5); the object's forward axis turns against it, the
  // way the dove's model faces.
  void SetDirection(const engine::Vector3& direction);

  // The peck's key frame.
  void DoveAttack();
  // "DoveAttack", wired to the peck animation's relay.
  std::span<const std::string_view> CallbackMethods() const override;
  void OnCallback(std::string_view method) override;

  Enemies::Enemy* LatchedEnemy() const;
  bool GoingAway() const noexcept { return _goAway; }
  bool InAttack() const noexcept { return _inAttack; }

  void Update() override;
  void FixedUpdate() override;

 protected:
  void OnCommission() override;
  void OnActivated() override;
  void OnDecommission() override;

 private:
  void GoAway();
  void Circle(Enemies::Enemy& enemy, float dt);
  void Hit(const engine::physics::RaycastHit& hit);

  engine::Ref<engine::anim::Animator> _animator;
  float _checkDistance = 0.6f;
  float _checkRadius = 0.25f;
  engine::Ref<engine::Transform> _jaw;
  bool _goAway = false;
  engine::Ref<Enemies::Enemy> _enemy;
  // Set when it latched on: an enemy gone since then sends it away.
  bool _latched = false;
  float _attackTimer = 0.0f;
  bool _inAttack = false;
  engine::Vector3 _direction{0.0f};
};

}  // namespace Hands
