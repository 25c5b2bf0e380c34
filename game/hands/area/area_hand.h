#pragma once

#include <array>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/physics/raycast_hit.h"
#include "game/enemies/elements/contracts.h"
#include "game/hands/area/cast_detector.h"
#include "game/hands/area/step_set.h"
#include "game/hands/beam/continuous_hand.h"
#include "game/hands/config/area_hand_config.h"

namespace Hands {

// A blast: every physics step while aiming its detector sweeps along the hand's forward axis
// (the controller has turned the hand to the aim point), and every distinct target in the sweep
// takes the step's damage once, however many of its colliders are hit; each hit collider is
// pushed though: a ragdoll bone forward and up by the bone forces (not at all when both are 0),
// any other body forward and up by `PushForce` and `FlyForce`, and spun by `Torque` when it is
// above 0. The step works in fixed buffers and allocates nothing.
class AreaHand : public ContinuousHand {
 public:
  static constexpr int kBufferSize = 16;

  static void Describe(engine::assets::TypeDescription<AreaHand>& d);

  const Data::Hands::HandConfig* Config() const override { return _config; }
  bool TakesConfig(const Data::Hands::HandConfig& config) const override;
  void TakeAim(Aim& aim, float deltaTime) override;

  virtual void OnHit(const engine::physics::RaycastHit& hit, float deltaTime);

 protected:
  const Data::Hands::ContinuousHandConfig* ContinuousConfig() const override { return _config; }

  const Data::Hands::AreaHandConfig* _config = nullptr;
  engine::Ref<Detection::CastDetector> _detector;
  std::array<engine::physics::RaycastHit, kBufferSize> _buffer;
  int _bufferAmount = 0;
  engine::Vector3 _direction{0.0f, 0.0f, 1.0f};
  StepSet<Data::Contracts::IHealth, kBufferSize> _damagedTargets;
};

}  // namespace Hands
