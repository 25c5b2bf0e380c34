#pragma once

#include "engine/assets/describe.h"
#include "engine/assets/template.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "game/hands/beam/beam_hand.h"

namespace Hands {

// A water beam: besides the damage and the push it leaves a puddle (a pooled one-shot effect
// from `_waterPoolFX`) where it hits flat ground of `_groundLayers`, at most one every
// `_fxInterval` seconds of game time.
class WaterHand final : public BeamHand {
 public:
  static void Describe(engine::assets::TypeDescription<WaterHand>& d);

  void OnHitCollider(const engine::physics::RaycastHit& hit, const engine::Vector3& dir,
                     float deltaTime) override;

 private:
  engine::physics::LayerMask _groundLayers;
  const engine::assets::Template* _waterPoolFX = nullptr;
  float _fxInterval = 0.0f;
  float _fxLastTime = 0.0f;
};

}  // namespace Hands
