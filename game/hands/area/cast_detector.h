#pragma once

#include <span>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/physics/layer_mask_field.h"
#include "engine/physics/layers.h"
#include "engine/physics/raycast_hit.h"

namespace Hands::Detection {

// What an area hand sweeps with: it writes the step's hits into the caller's buffer and says
// how many it wrote.
class CastDetector : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<CastDetector>& d);

  virtual int Detect(std::span<engine::physics::RaycastHit> buffer) = 0;

 protected:
  engine::physics::LayerMask _layers;
  float _maxDistance = 0.0f;
};

// A sphere of `_radius` swept from the detector along its forward axis up to `_maxDistance`,
// every collider it meets (nearest first, at most the buffer's size). The sweep sees what ray
// queries see by default: `_layers` does not narrow it.
class SphereCastDetector final : public CastDetector {
 public:
  static void Describe(engine::assets::TypeDescription<SphereCastDetector>& d);

  int Detect(std::span<engine::physics::RaycastHit> buffer) override;

 private:
  float _radius = 0.0f;
};

}  // namespace Hands::Detection
