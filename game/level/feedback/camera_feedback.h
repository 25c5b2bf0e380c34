#pragma once

#include <optional>

#include "engine/assets/describe.h"
#include "engine/core/callbacks.h"
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace Feedback {

// Moves the main camera's picture, never the camera (so touches, aims and the game's random
// numbers are as they would be without it; see Camera::SetPictureNudge):
// - a shake when an enemy reaches the player (`_attackTrauma`) and, smaller, when an enemy dies
//   (`_killTrauma`; a blast that kills several at once adds up); trauma falls by `_traumaDecay` a
//   second and the shake grows with its square, up to `_shakeDistance` metres and `_shakeAngle`
//   degrees, from smooth noise of unscaled time;
// - a short ease when the player arrives at a stop (during a level, the camera comes to rest after
//   riding for at least `_rideSeconds` at walking to running pace; a jump of the camera is not a
//   ride): the view dips by `_arrivalDip` metres and nods forward, settling over
//   `_arrivalSeconds`, as a body that halts.
class CameraFeedback final : public engine::Component, public engine::LateFrameUpdate {
 public:
  static void Describe(engine::assets::TypeDescription<CameraFeedback>& d);

  float Trauma() const noexcept { return trauma_; }
  void AddTrauma(float amount);

  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // Whether the camera, at `position` now, has just come to rest after a ride.
  bool Arrived(const engine::Vector3& position, float dt);

  float _attackTrauma = 0.8f;
  float _killTrauma = 0.25f;
  float _traumaDecay = 1.5f;
  float _shakeDistance = 0.035f;
  float _shakeAngle = 1.6f;
  float _arrivalDip = 0.05f;
  float _arrivalSeconds = 0.5f;
  float _rideSeconds = 0.3f;

  float trauma_ = 0.0f;
  float arrival_ = 0.0f;  // 1 when the player has just arrived, down to 0
  float clock_ = 0.0f;
  float riding_ = 0.0f;  // seconds the camera has ridden at a pace
  std::optional<engine::Vector3> lastPosition_;
  bool playing_ = false;  // between a level's start and its end
};

}  // namespace Feedback
