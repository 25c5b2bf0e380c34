#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/animation_curve.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// Scales a transform between two local scales, once or bouncing between them.
//
// A leg runs after its delay: by speed (`MoveTowards`: scale change per second) or by duration
// (the other types). Not looping, it ends on arrival (progress 1, or for `MoveTowards` within
// `_sqrTolerance`), setting `CurrentState` and firing `AReached` or `BReached`. Looping, each
// arrival fires the signal and starts the opposite leg; a counted loop uses one of `LoopCount`
// per turn and, with none left, stops being updated at that turn (the new leg set up, not run,
// and `IsRunning` left true). `CurrentState` does not change while looping.
class ABScaler : public ABFrameTweener {
 public:
  engine::Vector3 _scaleA{1.0f};
  engine::Vector3 _scaleB{1.0f};
  TweenType _tweenType = TweenType::Lerp;
  engine::tween::AnimationCurve _customCurve = engine::tween::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<engine::Transform> _objToScale;
  bool _loop = false;
  bool _infiniteLoop = false;
  int _loopCount = 0;
  float _durationToA = 1.0f;
  float _durationToB = 1.0f;
  float _tolerance = 0.0f;
  float _sqrTolerance = 0.1f;
  float _delayBeforeA = 0.0f;
  float _delayBeforeB = 0.0f;
  bool _ignoreUpdateTimeScale = true;

  const engine::Vector3& ScaleA() const noexcept { return _scaleA; }
  // Re-targets a running leg toward A from the current scale.
  void SetScaleA(const engine::Vector3& scale);
  const engine::Vector3& ScaleB() const noexcept { return _scaleB; }
  void SetScaleB(const engine::Vector3& scale);
  bool Looping() const noexcept { return _loop; }
  void SetLooping(bool loop) { _loop = loop; }
  int LoopCount() const noexcept { return _loopsLeft; }

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void OnSystemUpdate(float deltaTime) override;
  // Moves the local scale toward `to` by at most `maxDelta` at once.
  void MoveTowardsDirectly(const engine::Vector3& to, float maxDelta);

  static void Describe(engine::assets::TypeDescription<ABScaler>& d);

 private:
  void StartLeg(bool toA);
  engine::Vector3 Scale() const;
  void SetScale(const engine::Vector3& scale);

  int _loopsLeft = 0;
  float _startTime = 0.0f;
  engine::Vector3 _destScale{1.0f};
  engine::Vector3 _startScale{1.0f};
  bool _aScale = false;
  bool _bScale = false;
  float _delayTimer = 0.0f;
  float _scaleDuration = 1.0f;
};

}  // namespace Tweening
