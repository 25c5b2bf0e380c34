#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"
#include "game/enemies/body/enemy_bone.h"
#include "game/enemies/enemy/enemy.h"
#include "game/hands/beam/continuous_hand.h"
#include "game/hands/config/beam_hand_config.h"

namespace Hands {

// A beam: every physics step while aiming it casts one ray from its muzzle (`_rayOirign`)
// towards the aim point, up to `_maxDistance`, against `_layers`, and hurts the first thing it
// meets; the hit body is pushed along the muzzle's forward axis (a ragdoll bone by
// `PuppetPushForce`, any other rigid body by `PushForce` at the hit point). The beam effect runs
// from the muzzle to the hit point, or the full length towards the aim point.
class BeamHand : public ContinuousHand {
 public:
  static void Describe(engine::assets::TypeDescription<BeamHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void TakeAim(Aim& aim, float deltaTime) override;

  virtual void OnHitCollider(const engine::physics::RaycastHit& hit, const engine::Vector3& dir,
                             float deltaTime);
  // What an element adds on a hit enemy; nothing for a plain beam.
  virtual void OnHitEnemy(Enemies::Enemy& enemy, float deltaTime);

 protected:
  void Awake() override;
  const Data::Hands::ContinuousHandConfig* ContinuousConfig() const override { return _config; }
  // A hit ragdoll bone's knock: `PuppetPushForce` along `dir` at the hit point, unless it is 0.
  virtual void PushBone(Enemies::EnemyBone& bone, const engine::Vector3& dir,
                        const engine::Vector3& point);

  const Data::Hands::BeamHandConfig* _config = nullptr;
  engine::Ref<engine::Transform> _rayOirign;
  float _maxDistance = 25.0f;
  engine::physics::LayerMask _layers;
};

}  // namespace Hands
