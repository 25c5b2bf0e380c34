#pragma once

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/tween/tween.h"
#include "game/core/update/updatables.h"
#include "game/enemies/body/black_hole_contract.h"
#include "game/enemies/enemy/enemy.h"
#include "game/objects/tracked_pool_element.h"

namespace Hands {

// The vortex the black-hole beam opens under an enemy. While the enemy's gauge grows the input
// hole follows it on the ground, sized by the gauge; once activated it stuns the enemy, pulls its
// root bone down to the pull pivot, swallows it (the enemy's object goes inactive, which also
// ends any death it had been promised), and `_throwDelay` later throws it sideways out of an
// output hole opened ahead of and above the camera, where it dies `_killDelay` after. Both holes
// then shrink and the vortex returns to its pool.
//
// Returning it (its own collapse, the body before activation, or a level's cleanup) takes effect
// once: it is marked out of service before its tweens are completed, so that the collapse's last
// callback, run by that completion, finds it already returned.
class BlackHole final : public Levels::TrackedPoolElement,
                        public Enemies::IBlackHole,
                        public engine::PhysicsStepUpdate,
                        public UpdateSys::IFixedUpdatable {
 public:
  static void Describe(engine::assets::TypeDescription<BlackHole>& d);

  Enemies::Enemy* Target() const override { return _enemy.Get(); }
  void SetTarget(Enemies::Enemy* enemy) override;
  void SetSize(float size) override;
  void Activate() override;
  bool IsActivated() const override { return _isActivated; }
  void Decommission() override;

  engine::Transform* InputHole() const { return _inputHole.Get(); }
  engine::Transform* OutputHole() const { return _outputHole.Get(); }
  engine::Transform* PullPivot() const { return _pullPivot.Get(); }
  float PullSpeed() const noexcept { return _pullSpeed; }

  // The input hole follows the enemy on the ground until activation.
  void FixedUpdate() override;
  // The pull, on the update system's physics steps while activated.
  void OnSystemFixedUpdate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnCommission() override;

 private:
  void PlaceInputHole();
  void PlaceOutputHole();
  void Swallow(Enemies::Enemy& enemy);
  engine::Routine Throw();
  void Collapse();

  engine::Ref<engine::Transform> _inputHole;
  engine::Ref<engine::Transform> _outputHole;
  float _outputYOffset = 5.0f;
  float _outputForwardOffset = 20.0f;
  float _outputXRange = 3.0f;
  engine::physics::LayerMask _groundLayers;
  float _rayDistance = 5.0f;
  engine::Ref<engine::Transform> _pullPivot;
  float _pullSpeed = 0.0f;
  float _rotationSpeed = 10.0f;
  float _outputExpandDuration = 0.5f;
  float _throwDelay = 0.5f;
  float _throwDistance = 0.15f;
  float _throwForce = 30000.0f;
  float _killDelay = 1.3f;
  float _collapseDelay = 0.3f;
  float _collapseDuration = 0.5f;

  bool _isActivated = false;
  bool _hasTarget = false;
  engine::Ref<Enemies::Enemy> _enemy;
  engine::Ref<engine::Transform> _mainCameraTrm;
  bool _noPullReported = false;
  engine::tween::Tween _expand;
  engine::tween::Sequence _collapse;
};

}  // namespace Hands
