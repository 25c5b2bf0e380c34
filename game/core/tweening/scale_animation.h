#pragma once

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace Tweening {

// A scale tween set up in scene data (a badge that pops when something is unlocked): from the
// target's scale when it is played to `_endScale` in `_duration` seconds after `_delay`, with the
// default ease, `_loops` times (-1 for ever), going back and forth with `_yoyo`. With `_autoPlay`
// it plays whenever it is enabled. The target is the object's own transform unless one is set.
class ScaleAnimation final : public engine::Component {
 public:
  static void Describe(engine::assets::TypeDescription<ScaleAnimation>& d);

  // Starts it again from the target's present scale.
  void Play();
  // Ends it where it is.
  void Stop();
  // Holds it where it is, to go on with `Resume`.
  void Pause();
  // Goes on with a paused run, or starts one when none runs.
  void Resume();
  bool IsPlaying() const { return _tween.IsActive(); }
  engine::Transform& Target() const;

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _endScale{1.2f};
  float _duration = 0.3f;
  float _delay = 0.0f;
  int _loops = 1;
  bool _yoyo = false;
  bool _autoPlay = false;
  engine::tween::Tween _tween;
};

}  // namespace Tweening
