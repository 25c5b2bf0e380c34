#pragma once

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// Moves its own transform between the world positions of markers A and B, each plus its offset,
// in `_duration` seconds a leg (linear). On arrival it fires `AReached` or `BReached`; looping,
// it heads back, otherwise it stops and fires `Complete`. With `_autoRun` it sets off toward B
// whenever it is enabled. `_ignoreTimeScale` counts in the engine's game clock instead of the
// update system's.
class ABMover : public ABFrameTweener {
 public:
  engine::Ref<engine::Transform> _pointA;
  engine::Ref<engine::Transform> _pointB;
  bool _autoRun = false;
  bool _loop = false;
  float _duration = 1.0f;
  bool _ignoreTimeScale = false;
  engine::Vector3 PointAOffset{0.0f};
  engine::Vector3 PointBOffset{0.0f};

  void SetDirection(ABState state);
  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void OnSystemUpdate(float deltaTime) override;

  static void Describe(engine::assets::TypeDescription<ABMover>& d);

 protected:
  void OnEnable() override;

 private:
  engine::Vector3 PointOf(bool a) const;
  void StartLeg(bool toA);

  bool _toA = false;
  float _startTime = 0.0f;
  engine::Vector3 _from{0.0f};
};

}  // namespace Tweening
