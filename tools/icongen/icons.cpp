#include "tools/icongen/icons.h"

#include <algorithm>
#include <cmath>

#include "tools/icongen/glyphs.h"

namespace icongen {

namespace {

constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr int kIconSize = 128;
constexpr int kPowerSize = 64;

Rgba Scaled(Rgba c, float k) {
  return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
}

Shape Offset(const Shape& s, Point by) {
  return [=](Point p) { return s({p.x - by.x, p.y - by.y}); };
}

// The glyph in white over a soft drop shadow.
void PaintGlyph(Canvas& canvas, const Shape& glyph) {
  canvas.Fill(Offset(glyph, {0.0f, 0.025f}), kShadow);
  canvas.Fill(glyph, kWhite);
}

// A rounded tile in the element's colour, lighter at the top, with a darker rim.
void PaintTile(Canvas& canvas, Rgba colour) {
  const Shape tile = Box(kCentre, 0.46f, 0.46f, 0.12f);
  canvas.Fill(tile, Scaled(colour, 0.6f));
  canvas.FillVertical(Grow(tile, -0.035f), Scaled(colour, 1.25f), Scaled(colour, 0.85f));
}

Canvas HandIcon(const HandLook& hand) {
  Canvas canvas(kIconSize, kIconSize);
  PaintTile(canvas, hand.colour);
  PaintGlyph(canvas, hand.glyph);
  return canvas;
}

// The hand greyed and dimmed, with a padlock badge in the lower right corner.
Canvas LockedHandIcon(const HandLook& hand) {
  Canvas canvas(kIconSize, kIconSize);
  PaintTile(canvas, hand.colour);
  canvas.Fill(hand.glyph, {1.0f, 1.0f, 1.0f, 0.5f});
  canvas.Desaturate(0.55f);
  const Point badge{0.74f, 0.74f};
  canvas.Fill(Circle(badge, 0.2f), {0.15f, 0.15f, 0.17f, 1.0f});
  const float k = 0.3f;  // the padlock shrunk into the badge
  const Shape lock = [k, badge](Point p) {
    return PadlockGlyph()({(p.x - badge.x) / k + 0.5f, (p.y - badge.y) / k + 0.5f}) * k;
  };
  canvas.Fill(lock, kWhite);
  return canvas;
}

Canvas PowerIcon(const HandLook& hand) {
  Canvas canvas(kPowerSize, kPowerSize);
  const Shape disc = Circle(kCentre, 0.47f);
  canvas.Fill(disc, Scaled(hand.colour, 0.6f));
  canvas.FillVertical(Grow(disc, -0.05f), Scaled(hand.colour, 1.25f), Scaled(hand.colour, 0.85f));
  PaintGlyph(canvas, hand.glyph);
  return canvas;
}

Canvas Coin() {
  Canvas canvas(kIconSize, kIconSize);
  const Shape disc = Circle(kCentre, 0.46f);
  canvas.Fill(disc, {0.72f, 0.5f, 0.08f, 1.0f});
  canvas.FillVertical(Grow(disc, -0.05f), {1.0f, 0.9f, 0.4f, 1.0f}, {0.95f, 0.68f, 0.12f, 1.0f});
  canvas.Fill(Subtract(Circle(kCentre, 0.33f), Circle(kCentre, 0.3f)), {0.8f, 0.56f, 0.1f, 1.0f});
  canvas.Fill(Box(kCentre, 0.05f, 0.17f, 0.05f), {0.8f, 0.56f, 0.1f, 1.0f});
  return canvas;
}

Canvas Checkmark() {
  Canvas canvas(kIconSize, kIconSize);
  canvas.Fill(Circle(kCentre, 0.46f), {0.18f, 0.62f, 0.24f, 1.0f});
  canvas.FillVertical(Circle(kCentre, 0.42f), {0.36f, 0.85f, 0.4f, 1.0f},
                      {0.2f, 0.68f, 0.28f, 1.0f});
  PaintGlyph(canvas, CheckmarkGlyph());
  return canvas;
}

// White, so that the bar tints each cell as complete, current or next.
Canvas Cell() {
  Canvas canvas(kPowerSize, kPowerSize);
  canvas.Fill(Box(kCentre, 0.44f, 0.44f, 0.14f), kWhite);
  return canvas;
}

// White, tinted by the button that shows it.
Canvas Gear() {
  Canvas canvas(kIconSize, kIconSize);
  canvas.Fill(GearGlyph(), kWhite);
  return canvas;
}

// White, tinted lit or unlit by the rate-us screen and the settings panel.
Canvas Star() {
  Canvas canvas(kIconSize, kIconSize);
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = -1.5707964f + static_cast<float>(i) * 0.62831855f;
    const float radius = i % 2 == 0 ? 0.47f : 0.2f;
    points.push_back({kCentre.x + radius * std::cos(angle), 0.53f + radius * std::sin(angle)});
  }
  canvas.Fill(Polygon(points), kWhite);
  return canvas;
}

// A pill twice as wide as it is high, its knob at the right when on.
Canvas Switch(bool on) {
  Canvas canvas(kIconSize, kIconSize / 2);
  const Shape pill = Box({1.0f, 0.5f}, 0.94f, 0.44f, 0.44f);
  const Rgba track = on ? Rgba{0.28f, 0.76f, 0.34f, 1.0f} : Rgba{0.55f, 0.56f, 0.6f, 1.0f};
  canvas.Fill(pill, Scaled(track, 0.75f));
  canvas.Fill(Grow(pill, -0.05f), track);
  const Point knob{on ? 1.5f : 0.5f, 0.5f};
  canvas.Fill(Circle({knob.x, knob.y + 0.03f}, 0.36f), kShadow);
  canvas.Fill(Circle(knob, 0.36f), kWhite);
  return canvas;
}

}  // namespace

std::vector<Icon> AllIcons() {
  std::vector<Icon> icons;
  for (const HandLook& hand : AllHands()) {
    const std::string base = "ui/icons/hands/" + hand.stem;
    icons.push_back({base, HandIcon(hand)});
    icons.push_back({base + "_locked", LockedHandIcon(hand)});
    icons.push_back({base + "_power", PowerIcon(hand)});
  }
  icons.push_back({"ui/icons/coin", Coin()});
  icons.push_back({"ui/icons/checkmark", Checkmark()});
  icons.push_back({"ui/icons/cell", Cell()});
  icons.push_back({"ui/icons/gear", Gear()});
  icons.push_back({"ui/icons/star", Star()});
  icons.push_back({"ui/icons/switch_on", Switch(true)});
  icons.push_back({"ui/icons/switch_off", Switch(false)});
  return icons;
}

}  // namespace icongen
