#pragma once

#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tweening/ab_leg_tweener.h"

// The interface's two-state tweeners that run timed legs (see ABLegTweener). Each drives its
// target, or the matching component of its own object when none is set.
namespace Tweening {

// The colour of an interface graphic, `_durationSpeed` seconds a leg.
class ABColorTweener final : public ABLegTweener {
 public:
  engine::Ref<engine::ui::Graphic> _graphic;
  engine::Color _aColor = engine::Colors::White;
  engine::Color _bColor = engine::Colors::White;
  float _durationSpeed = 1.0f;

  static void Describe(engine::assets::TypeDescription<ABColorTweener>& d);

 protected:
  float LegDuration(bool) const override { return _durationSpeed; }
  void Apply(bool toA, float t) override;
};

// The size of a rectangle (its size delta).
class ABRectTrmSizeTweener final : public ABLegTweener {
 public:
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Vector2 _sizeA{100.0f};
  engine::Vector2 _sizeB{100.0f};
  float _durationToA = 1.0f;
  float _durationToB = 1.0f;

  static void Describe(engine::assets::TypeDescription<ABRectTrmSizeTweener>& d);

 protected:
  float LegDuration(bool toA) const override { return toA ? _durationToA : _durationToB; }
  void Apply(bool toA, float t) override;
};

// The four edge offsets of a rectangle, as (left, top) and (right, bottom) insets from its
// anchors, `_tweenDuration` seconds a leg.
class ABOffsetTweener final : public ABLegTweener {
 public:
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Vector2 _ALeftTop{0.0f};
  engine::Vector2 _ARightBottom{0.0f};
  engine::Vector2 _BLeftTop{0.0f};
  engine::Vector2 _BRightBottom{0.0f};
  float _tweenDuration = 1.0f;

  static void Describe(engine::assets::TypeDescription<ABOffsetTweener>& d);

 protected:
  float LegDuration(bool) const override { return _tweenDuration; }
  void Apply(bool toA, float t) override;
};

// The opacity of sprite renderers: `_customCurve` of the leg's progress, which runs from 0 at A
// to 1 at B (so by default A is clear and B opaque).
class ABAlphaSpriteTweener final : public ABLegTweener {
 public:
  std::vector<engine::Ref<engine::render::SpriteRenderer>> _sprites;
  engine::tween::AnimationCurve _customCurve = engine::tween::AnimationCurve::Linear(0, 0, 1, 1);
  float _durationToA = 1.0f;
  float _durationToB = 1.0f;

  static void Describe(engine::assets::TypeDescription<ABAlphaSpriteTweener>& d);

 protected:
  float LegDuration(bool toA) const override { return toA ? _durationToA : _durationToB; }
  void Apply(bool toA, float t) override;
};

}  // namespace Tweening
