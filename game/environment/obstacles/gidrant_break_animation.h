#pragma once

#include "engine/assets/describe.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/update/updatables.h"

namespace Envirnoment {

// How a burst hydrant looks: its top pops (a quick vertical swell), three pieces fly off, the
// geyser plays with its sound, and the whole turns at `_rotationSpeed` while the water runs.
// Then, over one second, the two jet lines thin out to nothing and the spin about the vertical
// axis slows to a stop, and the geyser is hidden. The flown pieces stay in the level.
class GidrantBreakAnimation final : public engine::Component,
                                    public UpdateSys::IUpdatable,
                                    public UpdateSys::ISecondUpdatable {
 public:
  static constexpr float kEndingDuration = 1.0f;

  // Content fields: "_upShard", "_leftShard", "_rightShard", "_gayserVFX", "_leftRay",
  // "_rightRay", "_rotationSpeed", "_breakForce", "_scale", "_scaleDuration", "_scaleTrm",
  // "_sound".
  static void Describe(engine::assets::TypeDescription<GidrantBreakAnimation>& d);

  // Runs the water for `duration` seconds: the pop, the geyser and the flying pieces.
  void Play(float duration);
  bool IsRunning() const noexcept { return running_; }
  bool IsEnding() const noexcept { return ending_; }

  void OnSystemUpdate(float deltaTime) override;
  void OnSystemSecondUpdate(float deltaTime) override;

 protected:
  void OnDisable() override;

 private:
  void StartAnimation();
  void PushShards();
  void Advance(const engine::Vector3& speed, float deltaTime);

  engine::Ref<engine::GameObject> _upShard;
  engine::Ref<engine::GameObject> _leftShard;
  engine::Ref<engine::GameObject> _rightShard;
  engine::Ref<engine::GameObject> _gayserVFX;
  engine::Ref<engine::render::LineRenderer> _leftRay;
  engine::Ref<engine::render::LineRenderer> _rightRay;
  engine::Vector3 _rotationSpeed{0.0f};
  float _breakForce = 5.0f;
  float _scale = 1.5f;
  float _scaleDuration = 0.3f;
  engine::Ref<engine::Transform> _scaleTrm;
  engine::Ref<engine::audio::AudioSource> _sound;
  float _timer = 0.0f;
  float _endingStart = 0.0f;
  float _endingDuration = 0.0f;
  float _linesWidth = 0.0f;
  engine::Vector3 _currentRotationSpeed{0.0f};
  // The spin is kept as angles, so that turning past a pole never jumps.
  engine::Vector3 euler_{0.0f};
  engine::tween::Sequence pop_;
  bool running_ = false;
  bool ending_ = false;
};

}  // namespace Envirnoment
