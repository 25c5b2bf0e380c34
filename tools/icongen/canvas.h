#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace icongen {

struct Point {
  float x = 0.0f;
  float y = 0.0f;
};

struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

// A shape is its signed distance: negative inside, positive outside, in the canvas's units
// (x right, y down). Distances make the edges smooth at any size.
using Shape = std::function<float(Point)>;

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, float rx, float ry);
Shape Box(Point centre, float halfWidth, float halfHeight, float cornerRadius = 0.0f);
// A thick line with round ends.
Shape Segment(Point a, Point b, float halfWidth);
// A closed outline; the points may run either way round.
Shape Polygon(std::vector<Point> points);
// A ring's arc from angle `from` to `to` (radians, clockwise from the right, y down).
Shape Arc(Point centre, float radius, float halfWidth, float from, float to);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
// Grows a shape by `amount` (negative shrinks it): an outline is Subtract(Grow(s, w), s).
Shape Grow(Shape s, float amount);
Shape Rotate(Shape s, Point centre, float radians);

// An RGBA picture painted back to front with "over" blending. Shapes are placed in units of its
// height: y runs 0..1, x runs 0..width/height.
class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  void Fill(const Shape& shape, Rgba colour);
  // Fills with a colour that runs from `top` to `bottom` from y 0 to y 1.
  void FillVertical(const Shape& shape, Rgba top, Rgba bottom);
  // Every painted pixel turned to its grey value, times `shade`.
  void Desaturate(float shade);
  // Rows from the top, 8 bits a channel, alpha not premultiplied.
  std::vector<std::uint8_t> Pixels() const;

 private:
  void Paint(const Shape& shape, const std::function<Rgba(Point)>& colour);

  int width_;
  int height_;
  std::vector<Rgba> pixels_;  // premultiplied
};

}  // namespace icongen
