#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"

namespace FX {

// Stretches particle systems to a distance: each system's start lifetime becomes the distance
// over its start speed, so that particles emitted along a beam just reach its end. A system
// with no start speed cannot be stretched: that is logged once and its lifetime stays.
class ParticleSetup final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<ParticleSetup>& d);
  void SetDistance(float distance);

 private:
  engine::Ref<engine::render::ParticleSystem> _system;
  bool _warned = false;
};

class ParticleGroupSetup final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<ParticleGroupSetup>& d);
  void SetDistance(float distance);

 private:
  std::vector<engine::Ref<engine::render::ParticleSystem>> _particles;
  bool _warned = false;
};

}  // namespace FX
