/*
 * Turns the progress of a timed leg into a colour, a size, edge offsets or sprite opacity. The
 * base class calls `Apply` with the leg's direction and fraction; `Leg` blends the two states'
 * values in that direction, and `TargetOf` picks the component that receives the result in the
 * single-target tweeners.
 */
#include "game/core/tweening/ab_ui_tweeners.h"

#include "engine/core/game_object.h"

namespace Tweening {

namespace {

// A target that is set wins; otherwise the owner's object is searched on each call. The result can
// be null, so callers check it before use.
template <class T>
T* TargetOf(const engine::Ref<T>& target, const engine::Component& owner) {
  return target ? target.Get() : owner.GetGameObject().GetComponent<T>();
}

// From the other state's value (t = 0) to `toA`'s (t = 1).
template <class V>
V Leg(bool toA, const V& a, const V& b, float t) {
  // Toward A with a = 100, b = 200 and t = 0.25, this starts at 200 and gives 200 + (100 - 200) *
  // 0.25 = 175.
  const V& from = toA ? b : a;
  const V& to = toA ? a : b;
  return from + (to - from) * t;
}

// Blends the four channels, opacity included, as one vector. The inner call passes `Vector4`
// values, so it picks the template above and does not call itself.
engine::Color Leg(bool toA, const engine::Color& a, const engine::Color& b, float t) {
  const engine::Vector4 mixed =
      Leg(toA, engine::Vector4(a.r, a.g, a.b, a.a), engine::Vector4(b.r, b.g, b.b, b.a), t);
  return {mixed.x, mixed.y, mixed.z, mixed.w};
}

}  // namespace

void ABColorTweener::Describe(engine::assets::TypeDescription<ABColorTweener>& d) {
  // `Inherit` brings in the delay, loop and time scale fields of the base, so only this type's own
  // are listed.
  d.Inherit<ABLegTweener>()
      .Field("_graphic", &ABColorTweener::_graphic)
      .Field("_aColor", &ABColorTweener::_aColor)
      .Field("_bColor", &ABColorTweener::_bColor)
      .Field("_durationSpeed", &ABColorTweener::_durationSpeed);
}

void ABColorTweener::Apply(bool toA, float t) {
  if (engine::ui::Graphic* graphic = TargetOf(_graphic, *this))
    graphic->SetColor(Leg(toA, _aColor, _bColor, t));
}

void ABRectTrmSizeTweener::Describe(engine::assets::TypeDescription<ABRectTrmSizeTweener>& d) {
  d.Inherit<ABLegTweener>()
      .Field("_rectTransform", &ABRectTrmSizeTweener::_rectTransform)
      .Field("_sizeA", &ABRectTrmSizeTweener::_sizeA)
      .Field("_sizeB", &ABRectTrmSizeTweener::_sizeB)
      .Field("_durationToA", &ABRectTrmSizeTweener::_durationToA)
      .Field("_durationToB", &ABRectTrmSizeTweener::_durationToB);
}

void ABRectTrmSizeTweener::Apply(bool toA, float t) {
  if (engine::ui::RectTransform* rect = TargetOf(_rectTransform, *this))
    rect->SetSizeDelta(Leg(toA, _sizeA, _sizeB, t));
}

void ABOffsetTweener::Describe(engine::assets::TypeDescription<ABOffsetTweener>& d) {
  d.Inherit<ABLegTweener>()
      .Field("_rectTransform", &ABOffsetTweener::_rectTransform)
      .Field("_ALeftTop", &ABOffsetTweener::_ALeftTop)
      .Field("_ARightBottom", &ABOffsetTweener::_ARightBottom)
      .Field("_BLeftTop", &ABOffsetTweener::_BLeftTop)
      .Field("_BRightBottom", &ABOffsetTweener::_BRightBottom)
      .Field("_tweenDuration", &ABOffsetTweener::_tweenDuration);
}

void ABOffsetTweener::Apply(bool toA, float t) {
  engine::ui::RectTransform* rect = TargetOf(_rectTransform, *this);
  if (rect == nullptr) return;
  const engine::Vector2 leftTop = Leg(toA, _ALeftTop, _BLeftTop, t);
  const engine::Vector2 rightBottom = Leg(toA, _ARightBottom, _BRightBottom, t);
  // Insets are positive inward, while the maximum corner is measured outward, hence the minus
  // signs. Left 10, top 20, right 30 and bottom 40 give a minimum of (10, 40) and a maximum of
  // (-30, -20).
  rect->SetOffsetMin({leftTop.x, rightBottom.y});
  rect->SetOffsetMax({-rightBottom.x, -leftTop.y});
}

void ABAlphaSpriteTweener::Describe(engine::assets::TypeDescription<ABAlphaSpriteTweener>& d) {
  d.Inherit<ABLegTweener>()
      .Field("_sprites", &ABAlphaSpriteTweener::_sprites)
      .Field("_customCurve", &ABAlphaSpriteTweener::_customCurve)
      .Field("_durationToA", &ABAlphaSpriteTweener::_durationToA)
      .Field("_durationToB", &ABAlphaSpriteTweener::_durationToB);
}

void ABAlphaSpriteTweener::Apply(bool toA, float t) {
  // `Leg` turns leg progress into a place between A (0) and B (1), so the curve is run backwards
  // toward A: t = 0.25 is read at 0.75.
  const float alpha = _customCurve.Evaluate(Leg(toA, 0.0f, 1.0f, t));
  for (const auto& sprite : _sprites) {
    // Empty entries in the list are skipped, and the others still get their opacity.
    if (sprite) sprite->SetAlpha(alpha);
  }
}

}  // namespace Tweening
