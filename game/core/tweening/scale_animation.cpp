#include "game/core/tweening/scale_animation.h"

#include "engine/tween/tweens.h"

namespace Tweening {

void ScaleAnimation::Describe(engine::assets::TypeDescription<ScaleAnimation>& d) {
  d.Field("_target", &ScaleAnimation::_target)
      .Field("_endScale", &ScaleAnimation::_endScale)
      .Field("_duration", &ScaleAnimation::_duration)
      .Field("_delay", &ScaleAnimation::_delay)
      .Field("_loops", &ScaleAnimation::_loops)
      .Field("_yoyo", &ScaleAnimation::_yoyo)
      .Field("_autoPlay", &ScaleAnimation::_autoPlay);
}

engine::Transform& ScaleAnimation::Target() const {
  // The reference is looked up at each call, so a replay follows whatever target is set by then.
  return _target ? *_target : GetTransform();
}

void ScaleAnimation::Play() {
  // The old tween ends before its handle is overwritten; otherwise a replay could leave two of
  // them driving one scale.
  _tween.Kill();
  const auto loop = _yoyo ? engine::tween::LoopType::Yoyo : engine::tween::LoopType::Restart;
  _tween = engine::tween::Tweens::Scale(Target(), _endScale, _duration)
               .SetDelay(_delay)
               .SetLoops(_loops, loop);
}

void ScaleAnimation::Stop() {
  _tween.Kill();
}

void ScaleAnimation::Pause() {
  _tween.Pause();
}

void ScaleAnimation::Resume() {
  if (_tween.IsActive()) {
    _tween.Play();
  } else {
    Play();
  }
}

void ScaleAnimation::OnEnable() {
  if (_autoPlay) Play();
}

}  // namespace Tweening
