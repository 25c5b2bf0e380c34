#include "engine/ui/gl/ui_collector.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font_library.h"

namespace engine::ui::gl {

namespace {

// Limit on quads for one tiled image. Above it, as with 65 by 64 tiles (4160), Tiled draws a
// single stretched quad.
constexpr int kMaxTiles = 64 * 64;

Vector4 ToVector(const engine::Color& c) {
  return {c.r, c.g, c.b, c.a};
}

// Maps a point of `rect` to the matching point of the texture region.
Vector2 UvAt(Vector2 point, const Rect& rect, Vector2 uvMin, Vector2 uvMax) {
  // Works per axis without clamping: x 150 in a rectangle from 100 to 300 gives 0.25, which is
  // 0.625 in a region from 0.5 to 1. The lower bound on the size avoids dividing by zero.
  const Vector2 t = (point - rect.min) / glm::max(rect.Size(), Vector2(1e-6f));
  return uvMin + (uvMax - uvMin) * t;
}

// The texture region of a sprite, in texture coordinates, and its borders as fractions of it.
struct SpriteRegion {
  // The defaults serve images without a texture, which still need coordinates for their plain
  // coloured shape.
  Vector2 uvMin{0.0f};
  Vector2 uvMax{1.0f};
  Vector2 pixels{1.0f};  // region size in texture pixels
  Vector4 border{0.0f};  // left, bottom, right, top in texture pixels
};

// Where a radial fill sweeps from and how far, in radians (positive counter-clockwise).
struct Sweep {
  Vector2 centre;
  float start;
  float extent;
};

// A clockwise fill has a negative extent. For example, Radial90 from the lower left, clockwise at
// amount 0.5, starts at pi/4 + pi/4 = pi/2, straight up, and sweeps -pi/4 to end on the 45 degree
// line.
Sweep RadialSweep(const Image& image, const Rect& r) {
  const float amount = image.FillAmount();
  const float sign = image.FillClockwise() ? -1.0f : 1.0f;
  // Clamped because it indexes the four-entry tables below.
  const int origin = std::clamp(image.FillOrigin(), 0, 3);
  const float pi = glm::pi<float>();
  switch (image.GetFillMethod()) {
    case FillMethod::Radial90: {
      // Corners from the lower left, clockwise: lower left, upper left, upper right, lower right.
      const Vector2 corners[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
      const float diagonal[4] = {pi / 4, -pi / 4, -3 * pi / 4, 3 * pi / 4};
      const float d = diagonal[origin];
      return {corners[origin], d - sign * pi / 4, sign * amount * pi / 2};
    }
    case FillMethod::Radial180: {
      // Edges from the bottom, clockwise: bottom, left, top, right; the fill faces inwards.
      const Vector2 c = r.Center();
      const Vector2 edges[4] = {{c.x, r.min.y}, {r.min.x, c.y}, {c.x, r.max.y}, {r.max.x, c.y}};
      const float inwards[4] = {pi / 2, 0, -pi / 2, pi};
      // Starting a quarter turn before the inward direction makes the half turn cover the
      // rectangle: from the top, clockwise, it runs from 0 through -pi/2 to -pi.
      return {edges[origin], inwards[origin] - sign * pi / 2, sign * amount * pi};
    }
    default: {
      // From the bottom, right, top or left, round the centre.
      const float starts[4] = {-pi / 2, 0, pi / 2, pi};
      // Half a clockwise fill from the bottom runs from -pi/2 to -3pi/2 by way of the left,
      // covering the left half.
      return {r.Center(), starts[origin], sign * amount * 2 * pi};
    }
  }
}

// Where the ray from `c` (inside or on `r`) at `angle` leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 c, float angle) {
  // The nearest edge in the direction of travel wins: from (50, 25) in a 100 by 50 rectangle,
  // angle 0 gives t = 50 and the point (100, 25).
  const Vector2 d(std::cos(angle), std::sin(angle));
  float t = 1e9f;
  // The thresholds leave out an axis the ray barely moves along. The cosine of a float pi/2 is a
  // tiny negative number, and for a centre on the left edge it would otherwise give t = 0 and
  // collapse the ray.
  if (d.x > 1e-6f) t = std::min(t, (r.max.x - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.min.x - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.max.y - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.min.y - c.y) / d.y);
  return c + d * std::max(0.0f, t);
}

// Builds a fan of triangles round the sweep's centre. A full turn on a square passes four corners
// and gives five triangles.
void RadialFill(const Image& image, const Rect& r, const SpriteRegion& s, const Vector4& color,
                UiDrawList& out) {
  const Sweep sweep = RadialSweep(image, r);
  if (std::abs(sweep.extent) < 1e-6f) return;
  const float two = glm::two_pi<float>();
  // Rays at the start, at every corner passed and at the end.
  std::vector<float> angles{0.0f};
  // Without a ray through each corner passed, a triangle would span two sides directly and cut the
  // corner off.
  const Vector2 corners[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
  for (const Vector2& corner : corners) {
    const Vector2 to = corner - sweep.centre;
    // In a 90 degree fill the centre is itself a corner and has no direction.
    if (glm::length(to) < 1e-4f) continue;
    float rel = std::atan2(to.y, to.x) - sweep.start;
    // From here angles are measured along the sweep, so both directions share the same code;
    // `sign` turns them back below.
    if (sweep.extent < 0) rel = -rel;
    // std::fmod keeps the sign of its argument, hence the second pass: -pi/2 becomes 3pi/2, and
    // the result lies between 0 and a full turn.
    rel = std::fmod(std::fmod(rel, two) + two, two);
    // The margins drop corners that fall on the start or end ray, which would add triangles
    // without area.
    if (rel > 1e-5f && rel < std::abs(sweep.extent) - 1e-5f) angles.push_back(rel);
  }
  std::sort(angles.begin(), angles.end());
  // Needs no sorting, since every corner kept lies before the end.
  angles.push_back(std::abs(sweep.extent));
  const float sign = sweep.extent < 0 ? -1.0f : 1.0f;
  const UiVertex centre{sweep.centre, UvAt(sweep.centre, r, s.uvMin, s.uvMax), color};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 a = RayExit(r, sweep.centre, sweep.start + sign * angles[i]);
    const Vector2 b = RayExit(r, sweep.centre, sweep.start + sign * angles[i + 1]);
    out.Triangle(centre, {a, UvAt(a, r, s.uvMin, s.uvMax), color},
                 {b, UvAt(b, r, s.uvMin, s.uvMax), color});
  }
}

void LinearFill(const Image& image, const Rect& r, const SpriteRegion& s, const Vector4& color,
                UiDrawList& out) {
  const float amount = image.FillAmount();
  Rect part = r;
  const bool horizontal = image.GetFillMethod() == FillMethod::Horizontal;
  // Far means the right or top edge; any other origin value fills from the left or bottom. At
  // amount 0.25, a span from 0 to 200 keeps 150 to 200 from far and 0 to 50 otherwise.
  const bool fromFar = image.FillOrigin() == 1;
  if (horizontal) {
    (fromFar ? part.min.x : part.max.x) =
        fromFar ? r.max.x - r.Width() * amount : r.min.x + r.Width() * amount;
  } else {
    (fromFar ? part.min.y : part.max.y) =
        fromFar ? r.max.y - r.Height() * amount : r.min.y + r.Height() * amount;
  }
  if (part.Width() <= 0.0f || part.Height() <= 0.0f) return;
  // Coordinates are taken relative to the full rectangle, so the picture is cut off rather than
  // squeezed into the part.
  out.Quad(part, UvAt(part.min, r, s.uvMin, s.uvMax), UvAt(part.max, r, s.uvMin, s.uvMax), color);
}

void Sliced(const Rect& r, const SpriteRegion& s, Vector2 scale, const Vector4& color,
            UiDrawList& out) {
  // Borders in screen pixels, shrunk together when the rectangle is smaller than they are.
  Vector2 lo(s.border.x * scale.x, s.border.y * scale.y);
  Vector2 hi(s.border.z * scale.x, s.border.w * scale.y);
  const Vector2 size = r.Size();
  for (int axis = 0; axis < 2; ++axis) {
    const float sum = lo[axis] + hi[axis];
    // Borders of 20 and 30 on a width of 40 are scaled by 40 / 50 to 16 and 24, which leaves no
    // middle. Each axis shrinks on its own.
    if (sum > size[axis] && sum > 0.0f) {
      lo[axis] *= size[axis] / sum;
      hi[axis] *= size[axis] / sum;
    }
  }
  const Vector2 uvSize = s.uvMax - s.uvMin;
  const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
  // Uses the borders as the sprite defines them, so shrunken corners still show their whole
  // picture. A border of 8 in a region 32 pixels wide takes a quarter of its texture range.
  const float us[4] = {s.uvMin.x, s.uvMin.x + uvSize.x * s.border.x / s.pixels.x,
                       s.uvMax.x - uvSize.x * s.border.z / s.pixels.x, s.uvMax.x};
  const float vs[4] = {s.uvMin.y, s.uvMin.y + uvSize.y * s.border.y / s.pixels.y,
                       s.uvMax.y - uvSize.y * s.border.w / s.pixels.y, s.uvMax.y};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
      // A sprite without a border on some side, or with borders that meet, has empty cells.
      if (cell.Width() <= 0.0f || cell.Height() <= 0.0f) continue;
      out.Quad(cell, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, color);
    }
  }
}

void Tiled(const Rect& r, const SpriteRegion& s, Vector2 scale, const Vector4& color,
           UiDrawList& out) {
  // At least one screen pixel per tile, so the divisions below stay finite for a tiny scale.
  const Vector2 tile = glm::max(s.pixels * scale, Vector2(1.0f));
  const int nx = static_cast<int>(std::ceil(r.Width() / tile.x));
  const int ny = static_cast<int>(std::ceil(r.Height() / tile.y));
  if (nx <= 0 || ny <= 0 || nx * ny > kMaxTiles) {
    out.Quad(r, s.uvMin, s.uvMax, color);
    return;
  }
  for (int y = 0; y < ny; ++y) {
    for (int x = 0; x < nx; ++x) {
      const Rect cell{r.min + tile * Vector2(x, y),
                      glm::min(r.min + tile * Vector2(x + 1, y + 1), r.max)};
      // A tile cut by the edge shows the matching part of the picture.
      const Vector2 shown = cell.Size() / tile;
      out.Quad(cell, s.uvMin, s.uvMin + (s.uvMax - s.uvMin) * shown, color);
    }
  }
}

}  // namespace

// Keeps a pointer to the font library without owning it, so the library must outlive the
// collector.
UiCollector::UiCollector(text::FontLibrary& fonts, ImageSizes sizes)
    : fonts_(&fonts), sizes_(std::move(sizes)) {}

void UiCollector::Collect(World&, UiDrawList& out) {
  // The list is emptied first, so a world without an event system gives an empty one, and anything
  // from AddText must be appended after Collect.
  out.Clear();
  const EventSystem* events = EventSystem::Current(false);
  if (events == nullptr) return;
  for (const Canvas* canvas : events->DrawOrder()) {
    // Tints hold for one canvas; keeping them longer would also leave pointers to graphics of
    // earlier walks.
    tints_.clear();
    Visit(canvas->GetGameObject(), {}, std::nullopt, out);
  }
  // DrawImage selects its batch before knowing whether a fill draws anything, so an image filled
  // to 0 can leave the last batch empty.
  if (!out.batches.empty() && out.batches.back().count == 0) out.batches.pop_back();
}

engine::Color UiCollector::ColorOf(const Graphic& graphic, float alpha) const {
  engine::Color c = graphic.GetColor();
  for (const Tint& t : tints_) {
    // The first tint recorded for a graphic wins and later ones are ignored. Alphas multiply: 0.8
    // on the graphic, 0.5 in the tint and 0.5 from the groups give 0.2.
    if (t.graphic == &graphic) {
      c = {c.r * t.color.r, c.g * t.color.g, c.b * t.color.b, c.a * t.color.a};
      break;
    }
  }
  c.a *= alpha;
  return c;
}

// `groups` and `clip` are copies, so what an object changes reaches itself and its children but
// not its siblings.
void UiCollector::Visit(const GameObject& object, CanvasGroup::Combined groups,
                        std::optional<Rect> clip, UiDrawList& out) {
  if (!object.ActiveInHierarchy()) return;
  if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
    groups = group->Combine(groups);
  if (groups.alpha <= 0.0f) return;
  if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
    if (const RectTransform* rect = object.GetComponent<RectTransform>())
      clip = clip ? clip->Intersect(rect->ScreenRect()) : rect->ScreenRect();
  }
  // An empty clip can only shrink further down, so the whole subtree is skipped.
  if (clip && (clip->Width() <= 0.0f || clip->Height() <= 0.0f)) return;
  // A separate pass before drawing, so a selectable tints a graphic on its own object whichever
  // component comes first.
  for (const auto& component : object.Components()) {
    if (const auto* selectable = dynamic_cast<const Selectable*>(component.get());
        selectable != nullptr && selectable->IsActiveAndEnabled()) {
      if (const Graphic* target = selectable->TargetGraphic())
        tints_.push_back({target, selectable->CurrentTint()});
    }
  }
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
    const Vector4 color = ToVector(ColorOf(*graphic, groups.alpha));
    if (color.a <= 0.0f) continue;
    if (const auto* image = dynamic_cast<const Image*>(graphic)) {
      DrawImage(*image, color, clip, out);
    } else if (const auto* label = dynamic_cast<const Text*>(graphic)) {
      DrawText(*label, color, clip, out);
    }
  }
  // Children come after the object's own graphics and so are drawn over them.
  for (const Transform* child : object.GetTransform().Children())
    Visit(child->GetGameObject(), groups, clip, out);
}

void UiCollector::DrawImage(const Image& image, const Vector4& color,
                            const std::optional<Rect>& clip, UiDrawList& out) {
  const RectTransform* rect = image.Rect();
  if (rect == nullptr) return;
  Rect r = rect->ScreenRect();
  if (r.Width() <= 0.0f || r.Height() <= 0.0f) return;
  const render::Sprite* sprite = image.GetSprite();
  const render::Texture* texture = sprite != nullptr ? sprite->Texture() : nullptr;
  SpriteRegion s;
  if (texture != nullptr) {
    const render::gl::ImageSize size = sizes_(texture);
    const Vector2 full(static_cast<float>(std::max(1, size.width)),
                       static_cast<float>(std::max(1, size.height)));
    Vector4 region = sprite->Region();
    if (region.z <= 0.0f || region.w <= 0.0f) region = {0.0f, 0.0f, full.x, full.y};
    s.uvMin = Vector2(region.x, region.y) / full;
    s.uvMax = Vector2(region.x + region.z, region.y + region.w) / full;
    s.pixels = Vector2(region.z, region.w);
    s.border = sprite->Border();
  }
  if (image.PreserveAspect() && texture != nullptr && image.Type() != ImageType::Sliced &&
      image.Type() != ImageType::Tiled) {
    // The largest rectangle of the sprite's shape that fits, centred.
    const float aspect = s.pixels.x / std::max(1.0f, s.pixels.y);
    Vector2 size = r.Size();
    if (size.x / size.y > aspect) {
      size.x = size.y * aspect;
    } else {
      size.y = size.x / aspect;
    }
    const Vector2 c = r.Center();
    r = {c - size * 0.5f, c + size * 0.5f};
  }
  out.Use({texture, nullptr}, clip);
  const Vector2 scale = rect->WorldScale();
  switch (image.Type()) {
    case ImageType::Sliced:
      if (texture != nullptr) {
        Sliced(r, s, scale, color, out);
        return;
      }
      break;
    case ImageType::Tiled:
      if (texture != nullptr) {
        Tiled(r, s, scale, color, out);
        return;
      }
      break;
    case ImageType::Filled:
      if (image.GetFillMethod() == FillMethod::Horizontal ||
          image.GetFillMethod() == FillMethod::Vertical) {
        LinearFill(image, r, s, color, out);
      } else {
        RadialFill(image, r, s, color, out);
      }
      return;
    case ImageType::Simple:
      break;
  }
  out.Quad(r, s.uvMin, s.uvMax, color);
}

void UiCollector::DrawGlyphs(const text::TextLayout& layout, const text::Font& font, int pixelSize,
                             Vector2 origin, const Vector4& color, const std::optional<Rect>& clip,
                             UiDrawList& out) {
  if (layout.glyphs.empty()) return;
  const text::GlyphAtlas* atlas = fonts_->Atlas(font, pixelSize);
  if (atlas == nullptr) return;
  // The atlas may be baked at a clamped size: scale its quads to the size laid out.
  const float k = static_cast<float>(pixelSize) / static_cast<float>(atlas->PixelSize());
  // Pens already come at the size laid out, so just the quads are scaled: text laid out at 200
  // with an atlas baked at 100 doubles them.
  out.Use({nullptr, atlas}, clip);
  for (const text::PlacedGlyph& g : layout.glyphs) {
    const text::GlyphQuad q = atlas->Quad(g.codepoint);
    const Vector2 pen = origin + g.pen;
    out.Quad({pen + q.min * k, pen + q.max * k}, q.uvMin, q.uvMax, color);
  }
}

void UiCollector::DrawText(const Text& label, const Vector4& color, const std::optional<Rect>& clip,
                           UiDrawList& out) {
  const RectTransform* rect = label.Rect();
  if (rect == nullptr || label.GetText().empty()) return;
  const text::Font* font = fonts_->Get(label.Font(), label.GetFontStyle());
  if (font == nullptr) return;
  const Rect r = rect->ScreenRect();
  const Vector2 scale = rect->WorldScale();
  // A text folded away (scaled to nothing) draws nothing, not one-pixel specks.
  if (static_cast<float>(label.FontSize()) * scale.y < 0.5f) return;
  const text::TextSettings settings = text::SettingsOf(label, scale.y);
  const int pixelSize = static_cast<int>(settings.pixelSize);
  const text::TextLayout layout = text::LayOutText(label.GetText(), *font, settings, r.Size());
  if (label.HasShadow()) {
    const engine::Color& shade = label.ShadowColor();
    const Vector4 shadow(shade.r, shade.g, shade.b, shade.a * color.w);
    DrawGlyphs(layout, *font, pixelSize, r.min + label.ShadowOffset() * scale, shadow, clip, out);
  }
  DrawGlyphs(layout, *font, pixelSize, r.min, color, clip, out);
}

// Draws text that belongs to no canvas, with no clip, tint or group opacity. `settings.pixelSize`
// should be a whole number: 24.5 would be laid out as such but drawn with glyphs of 24.
void UiCollector::AddText(std::string_view text, const Rect& box,
                          const text::TextSettings& settings, const engine::Color& color,
                          UiDrawList& out) {
  const text::Font* font = fonts_->Get("", FontStyle::Bold);
  if (font == nullptr) return;
  const text::TextLayout layout = text::LayOutText(text, *font, settings, box.Size());
  DrawGlyphs(layout, *font, static_cast<int>(settings.pixelSize), box.min, ToVector(color),
             std::nullopt, out);
}

}  // namespace engine::ui::gl
