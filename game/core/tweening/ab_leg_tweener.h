#pragma once

#include "engine/assets/describe.h"
#include "game/core/tweening/tweener.h"

namespace Tweening {

// What the interface tweeners that run legs of a set duration share (colour, size, edge offsets,
// sprite opacity): `DoA` or `DoB` starts a leg from the other state's value toward the state's
// own, after the leg's delay, linear in time over the leg's duration, and arrives with
// `AReached` or `BReached`. Not looping, it then stops and fires `Complete`. Looping, it heads
// back: for ever with `_infiniteLoop`, else `_loopCount` more legs, after which it stops, arrived,
// and fires `Complete`. `ForceA` and `ForceB` jump to a state. Time is the update system's,
// or the engine's game clock with `_ignoreUpdateTimeScale`.
class ABLegTweener : public ABFrameTweener {
 public:
  float _delayBeforeA = 0.0f;
  float _delayBeforeB = 0.0f;
  bool _loop = false;
  bool _infiniteLoop = false;
  int _loopCount = 0;
  bool _ignoreUpdateTimeScale = false;

  void DoA() override;
  void DoB() override;
  void ForceA() override;
  void ForceB() override;
  void OnSystemUpdate(float deltaTime) override;
  // Legs left of a counted loop.
  int LoopCount() const noexcept { return _loopsLeft; }

  static void Describe(engine::assets::TypeDescription<ABLegTweener>& d);

 protected:
  virtual float LegDuration(bool toA) const = 0;
  // The value a fraction `t` of the way from the other state (0) to this leg's state (1).
  virtual void Apply(bool toA, float t) = 0;

 private:
  void StartLeg(bool toA);
  void Force(bool toA);

  bool _toA = false;
  float _startTime = 0.0f;
  float _delayTimer = 0.0f;
  int _loopsLeft = 0;
};

}  // namespace Tweening
