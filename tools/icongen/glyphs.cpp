#include "tools/icongen/glyphs.h"

#include <cmath>
#include <numbers>

namespace icongen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Point Polar(Point centre, float radius, float angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// `count` copies of `shape` turned evenly round the centre.
Shape Around(const Shape& shape, int count) {
  Shape all = shape;
  for (int i = 1; i < count; ++i)
    all = Union(all, Rotate(shape, kCentre, 2.0f * kPi * static_cast<float>(i) / count));
  return all;
}

Shape Star(Point centre, float outer, float inner, int points) {
  std::vector<Point> v;
  for (int i = 0; i < points * 2; ++i) {
    const float angle = -kPi / 2.0f + kPi * static_cast<float>(i) / points;
    v.push_back(Polar(centre, i % 2 == 0 ? outer : inner, angle));
  }
  return Polygon(v);
}

Shape Drop(Point tip, float radius) {
  const Point centre{tip.x, tip.y + radius * 2.0f};
  const Shape body = Circle(centre, radius);
  const Shape point =
      Polygon({tip, Polar(centre, radius, kPi * 0.2f - kPi), Polar(centre, radius, -kPi * 0.2f)});
  return Union(body, point);
}

Shape Sun() {
  return Union(Circle(kCentre, 0.14f), Around(Segment({0.5f, 0.2f}, {0.5f, 0.28f}, 0.03f), 8));
}

Shape Flame() {
  const Shape outer = Drop({0.5f, 0.18f}, 0.2f);
  return Subtract(outer, Drop({0.5f, 0.45f}, 0.08f));
}

Shape Knife() {
  const Shape blade =
      Polygon({{0.3f, 0.72f}, {0.76f, 0.24f}, {0.8f, 0.2f}, {0.74f, 0.34f}, {0.38f, 0.8f}});
  return Union(blade, Segment({0.34f, 0.76f}, {0.22f, 0.88f}, 0.05f));
}

Shape Boulder() {
  return Polygon({{0.3f, 0.35f},
                  {0.48f, 0.22f},
                  {0.7f, 0.28f},
                  {0.8f, 0.5f},
                  {0.72f, 0.74f},
                  {0.45f, 0.8f},
                  {0.24f, 0.64f}});
}

Shape Wind() {
  Shape s = Segment({0.2f, 0.36f}, {0.62f, 0.36f}, 0.035f);
  s = Union(s, Arc({0.62f, 0.28f}, 0.08f, 0.035f, -kPi / 2.0f, kPi / 2.0f));
  s = Union(s, Segment({0.2f, 0.52f}, {0.74f, 0.52f}, 0.035f));
  s = Union(s, Segment({0.28f, 0.68f}, {0.56f, 0.68f}, 0.035f));
  return Union(s, Arc({0.56f, 0.76f}, 0.08f, 0.035f, -kPi / 2.0f, kPi / 2.0f));
}

Shape Bolt() {
  return Polygon({{0.56f, 0.14f},
                  {0.28f, 0.54f},
                  {0.48f, 0.54f},
                  {0.4f, 0.86f},
                  {0.72f, 0.42f},
                  {0.52f, 0.42f}});
}

Shape Crescent() {
  return Subtract(Circle(kCentre, 0.3f), Circle({0.62f, 0.4f}, 0.25f));
}

Shape Nut() {
  std::vector<Point> hex;
  for (int i = 0; i < 6; ++i)
    hex.push_back(Polar(kCentre, 0.3f, kPi / 3.0f * static_cast<float>(i)));
  return Subtract(Polygon(hex), Circle(kCentre, 0.12f));
}

Shape Beam() {
  return Union(Segment({0.2f, 0.8f}, {0.72f, 0.28f}, 0.06f), Circle({0.74f, 0.26f}, 0.12f));
}

Shape Diamond() {
  const Shape gem =
      Polygon({{0.28f, 0.38f}, {0.38f, 0.24f}, {0.62f, 0.24f}, {0.72f, 0.38f}, {0.5f, 0.8f}});
  return Subtract(gem, Segment({0.3f, 0.4f}, {0.7f, 0.4f}, 0.015f));
}

Shape Rings() {
  return Union(
      Subtract(Circle(kCentre, 0.32f), Circle(kCentre, 0.25f)),
      Union(Subtract(Circle(kCentre, 0.19f), Circle(kCentre, 0.13f)), Circle(kCentre, 0.06f)));
}

Shape Spiral() {
  Shape s = Arc(kCentre, 0.3f, 0.04f, 0.0f, 1.5f * kPi);
  s = Union(s, Arc(kCentre, 0.2f, 0.04f, 0.5f * kPi, 1.8f * kPi));
  return Union(s, Arc(kCentre, 0.1f, 0.04f, kPi, 2.6f * kPi));
}

Shape Meteor() {
  Shape s = Circle({0.62f, 0.62f}, 0.16f);
  s = Union(s, Segment({0.52f, 0.52f}, {0.22f, 0.22f}, 0.04f));
  s = Union(s, Segment({0.64f, 0.46f}, {0.42f, 0.2f}, 0.03f));
  return Union(s, Segment({0.46f, 0.64f}, {0.2f, 0.42f}, 0.03f));
}

Shape Flamer() {
  return Union(Box({0.3f, 0.66f}, 0.14f, 0.07f, 0.03f), Drop({0.72f, 0.22f}, 0.14f));
}

Shape Pump() {
  Shape s = Box({0.5f, 0.62f}, 0.12f, 0.2f, 0.04f);
  s = Union(s, Segment({0.5f, 0.42f}, {0.5f, 0.22f}, 0.03f));
  return Union(s, Segment({0.34f, 0.2f}, {0.66f, 0.2f}, 0.04f));
}

Shape Snowflake() {
  const Shape arm = Union(Segment(kCentre, {0.5f, 0.18f}, 0.03f),
                          Union(Segment({0.5f, 0.3f}, {0.42f, 0.22f}, 0.025f),
                                Segment({0.5f, 0.3f}, {0.58f, 0.22f}, 0.025f)));
  return Around(arm, 6);
}

Shape Melt() {
  Shape s = Box({0.5f, 0.32f}, 0.26f, 0.1f, 0.04f);
  s = Union(s, Segment({0.34f, 0.36f}, {0.34f, 0.62f}, 0.05f));
  s = Union(s, Segment({0.5f, 0.36f}, {0.5f, 0.78f}, 0.05f));
  return Union(s, Segment({0.66f, 0.36f}, {0.66f, 0.54f}, 0.05f));
}

Shape Card() {
  const Shape card = Rotate(Box(kCentre, 0.2f, 0.28f, 0.04f), kCentre, 0.2f);
  return Subtract(card, Polygon({{0.5f, 0.36f}, {0.6f, 0.5f}, {0.5f, 0.64f}, {0.4f, 0.5f}}));
}

Shape Dove() {
  Shape s = Ellipse({0.5f, 0.56f}, 0.22f, 0.1f);
  s = Union(s, Polygon({{0.44f, 0.52f}, {0.3f, 0.2f}, {0.6f, 0.5f}}));
  s = Union(s, Circle({0.72f, 0.5f}, 0.07f));
  return Union(s, Polygon({{0.3f, 0.54f}, {0.16f, 0.46f}, {0.18f, 0.64f}}));
}

Shape Flower() {
  const Shape petal = Circle({0.5f, 0.3f}, 0.11f);
  return Subtract(Around(petal, 5), Circle(kCentre, 0.08f));
}

Shape ShotGun() {
  Shape s = Box({0.56f, 0.42f}, 0.28f, 0.04f);
  s = Union(s, Box({0.56f, 0.52f}, 0.28f, 0.04f));
  return Union(s,
               Polygon({{0.3f, 0.4f}, {0.3f, 0.58f}, {0.2f, 0.78f}, {0.1f, 0.72f}, {0.18f, 0.4f}}));
}

Shape Bubbles() {
  Shape s = Subtract(Circle({0.42f, 0.58f}, 0.22f), Circle({0.42f, 0.58f}, 0.17f));
  s = Union(s, Subtract(Circle({0.7f, 0.32f}, 0.12f), Circle({0.7f, 0.32f}, 0.08f)));
  return Union(s, Circle({0.36f, 0.5f}, 0.04f));
}

Shape Bunny() {
  Shape s = Circle({0.5f, 0.62f}, 0.2f);
  s = Union(s, Rotate(Ellipse({0.42f, 0.3f}, 0.06f, 0.16f), {0.42f, 0.3f}, -0.2f));
  return Union(s, Rotate(Ellipse({0.58f, 0.3f}, 0.06f, 0.16f), {0.58f, 0.3f}, 0.2f));
}

Shape Wand() {
  return Union(Segment({0.22f, 0.8f}, {0.56f, 0.46f}, 0.035f),
               Star({0.64f, 0.36f}, 0.2f, 0.08f, 5));
}

Shape Whirl() {
  return Union(Spiral(), Segment({0.2f, 0.86f}, {0.8f, 0.86f}, 0.03f));
}

}  // namespace

std::vector<HandLook> AllHands() {
  return {
      {"air_hand", {0.55f, 0.82f, 0.92f}, Wind()},
      {"black_hole_hand", {0.32f, 0.18f, 0.48f}, Rings()},
      {"buble_hand", {0.36f, 0.72f, 0.95f}, Bubbles()},
      {"bunny_hand", {0.98f, 0.62f, 0.78f}, Bunny()},
      {"card_hand", {0.78f, 0.2f, 0.26f}, Card()},
      {"dark_energy_hand", {0.24f, 0.16f, 0.36f}, Crescent()},
      {"dove_hand", {0.6f, 0.5f, 0.9f}, Dove()},
      {"earth_hand", {0.55f, 0.38f, 0.22f}, Boulder()},
      {"fire_hand", {0.95f, 0.38f, 0.12f}, Flame()},
      {"flamer_hand", {0.88f, 0.24f, 0.08f}, Flamer()},
      {"flower_hand", {0.92f, 0.45f, 0.65f}, Flower()},
      {"glass_hand", {0.62f, 0.88f, 0.86f}, Diamond()},
      {"green_beam_hand", {0.3f, 0.8f, 0.32f}, Beam()},
      {"ice_hand", {0.45f, 0.74f, 0.98f}, Snowflake()},
      {"knife_hand", {0.58f, 0.6f, 0.66f}, Knife()},
      {"light_energy_hand", {0.98f, 0.78f, 0.16f}, Bolt()},
      {"light_hand", {0.99f, 0.9f, 0.42f}, Sun()},
      {"magic_wand_hand", {0.72f, 0.36f, 0.9f}, Wand()},
      {"melt_hand", {0.92f, 0.55f, 0.2f}, Melt()},
      {"metal_liquid_hand", {0.7f, 0.72f, 0.78f}, Nut()},
      {"meteor_hand", {0.8f, 0.3f, 0.16f}, Meteor()},
      {"pump_hand", {0.4f, 0.62f, 0.78f}, Pump()},
      {"shot_gun_hand", {0.46f, 0.4f, 0.36f}, ShotGun()},
      {"water_hand", {0.16f, 0.5f, 0.92f}, Drop({0.5f, 0.16f}, 0.22f)},
      {"whirlpool_hand", {0.12f, 0.42f, 0.7f}, Whirl()},
  };
}

Shape CheckmarkGlyph() {
  return Union(Segment({0.22f, 0.52f}, {0.42f, 0.72f}, 0.07f),
               Segment({0.42f, 0.72f}, {0.8f, 0.3f}, 0.07f));
}

Shape GearGlyph() {
  const Shape tooth = Box({0.5f, 0.18f}, 0.07f, 0.1f, 0.02f);
  return Subtract(Union(Circle(kCentre, 0.27f), Around(tooth, 8)), Circle(kCentre, 0.11f));
}

Shape PadlockGlyph() {
  const Shape body = Box({0.5f, 0.62f}, 0.2f, 0.16f, 0.04f);
  const Shape shackle = Arc({0.5f, 0.44f}, 0.12f, 0.035f, kPi, 2.0f * kPi);
  const Shape sides = Union(Segment({0.38f, 0.44f}, {0.38f, 0.5f}, 0.035f),
                            Segment({0.62f, 0.44f}, {0.62f, 0.5f}, 0.035f));
  return Subtract(Union(body, Union(shackle, sides)), Circle({0.5f, 0.6f}, 0.04f));
}

}  // namespace icongen
