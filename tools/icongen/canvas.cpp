#include "tools/icongen/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace icongen {

namespace {

float Length(Point p) {
  return std::sqrt(p.x * p.x + p.y * p.y);
}
Point Minus(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
float Dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

Shape Circle(Point centre, float radius) {
  return [=](Point p) { return Length(Minus(p, centre)) - radius; };
}

Shape Ellipse(Point centre, float rx, float ry) {
  // Scaled circle distance: exact enough for the soft edge of an icon.
  const float smaller = std::min(rx, ry);
  return [=](Point p) {
    const Point d = Minus(p, centre);
    const float k = Length({d.x / rx, d.y / ry});
    return (k - 1.0f) * smaller;
  };
}

Shape Box(Point centre, float halfWidth, float halfHeight, float cornerRadius) {
  return [=](Point p) {
    const float qx = std::abs(p.x - centre.x) - halfWidth + cornerRadius;
    const float qy = std::abs(p.y - centre.y) - halfHeight + cornerRadius;
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
  };
}

Shape Segment(Point a, Point b, float halfWidth) {
  return [=](Point p) {
    const Point pa = Minus(p, a);
    const Point ba = Minus(b, a);
    const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return Length({pa.x - ba.x * h, pa.y - ba.y * h}) - halfWidth;
  };
}

Shape Polygon(std::vector<Point> v) {
  return [v = std::move(v)](Point p) {
    float d = Dot(Minus(p, v[0]), Minus(p, v[0]));
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      const Point e = Minus(v[j], v[i]);
      const Point w = Minus(p, v[i]);
      const float h = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-9f), 0.0f, 1.0f);
      const Point b = {w.x - e.x * h, w.y - e.y * h};
      d = std::min(d, Dot(b, b));
      if ((v[i].y > p.y) != (v[j].y > p.y) &&
          p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
  };
}

Shape Arc(Point centre, float radius, float halfWidth, float from, float to) {
  const Point a{centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)};
  const Point b{centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)};
  return [=](Point p) {
    const Point d = Minus(p, centre);
    float angle = std::atan2(d.y, d.x);
    while (angle < from)
      angle += 2.0f * std::numbers::pi_v<float>;
    if (angle <= to) return std::abs(Length(d) - radius) - halfWidth;
    return std::min(Length(Minus(p, a)), Length(Minus(p, b))) - halfWidth;
  };
}

Shape Union(Shape a, Shape b) {
  return [=](Point p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
  return [=](Point p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](Point p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape s, float amount) {
  return [=](Point p) { return s(p) - amount; };
}

Shape Rotate(Shape s, Point centre, float radians) {
  const float c = std::cos(-radians);
  const float n = std::sin(-radians);
  return [=](Point p) {
    const Point d = Minus(p, centre);
    return s({centre.x + d.x * c - d.y * n, centre.y + d.x * n + d.y * c});
  };
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Canvas::Paint(const Shape& shape, const std::function<Rgba(Point)>& colour) {
  const float pixel = 1.0f / static_cast<float>(height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Point p{(static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel};
      // One pixel of soft edge.
      const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      const Rgba c = colour(p);
      const float a = c.a * coverage;
      Rgba& dst = pixels_[static_cast<std::size_t>(y) * width_ + x];
      dst = {c.r * a + dst.r * (1.0f - a), c.g * a + dst.g * (1.0f - a),
             c.b * a + dst.b * (1.0f - a), a + dst.a * (1.0f - a)};
    }
  }
}

void Canvas::Fill(const Shape& shape, Rgba colour) {
  Paint(shape, [colour](Point) { return colour; });
}

void Canvas::FillVertical(const Shape& shape, Rgba top, Rgba bottom) {
  Paint(shape, [=](Point p) { return Mix(top, bottom, std::clamp(p.y, 0.0f, 1.0f)); });
}

void Canvas::Desaturate(float shade) {
  for (Rgba& c : pixels_) {
    const float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * shade;
    c = {grey, grey, grey, c.a};
  }
}

std::vector<std::uint8_t> Canvas::Pixels() const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * 4);
  auto byte = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (const Rgba& c : pixels_) {
    const float a = c.a;
    const float inv = a > 0.0f ? 1.0f / a : 0.0f;
    out.push_back(byte(c.r * inv));
    out.push_back(byte(c.g * inv));
    out.push_back(byte(c.b * inv));
    out.push_back(byte(a));
  }
  return out;
}

}  // namespace icongen
