#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace engine::spline {

// A smooth curve through a list of points: a centripetal Catmull-Rom spline (it passes through
// every point, and unlike the uniform kind it neither loops nor overshoots at sharp turns or
// uneven spacing). The ends continue straight towards their neighbour.
//
// The curve is measured by arc length: a parameter t in [0, 1] names the point at t x `Length()`
// along it, so equal steps of t are equal distances. Point i sits at `ParameterOfPoint(i)`.
class SplineCurve {
 public:
  // Samples per segment in the arc-length table; positions between samples are interpolated.
  static constexpr int kSamplesPerSegment = 32;

  // Rebuilds the curve through `points`, reusing its storage (no allocation once it has held as
  // many points).
  void Build(std::span<const Vector3> points);

  std::span<const Vector3> Points() const noexcept { return points_; }
  std::size_t PointCount() const noexcept { return points_.size(); }
  float Length() const noexcept { return samples_.empty() ? 0.0f : samples_.back(); }

  // 0 for the first point, 1 for the last; 0 for every point of a curve without length.
  float ParameterOfPoint(std::size_t index) const;
  // t is clamped to [0, 1]. A curve of one point is that point; of none, the origin.
  Vector3 PositionAt(float t) const;
  // Unit direction of travel at t; zero where the curve has no direction (fewer than two
  // distinct points).
  Vector3 TangentAt(float t) const;

 private:
  struct Segment {
    // p(u) = ((a u + b) u + c) u + d for u in [0, 1].
    Vector3 a, b, c, d;
  };
  struct Location {
    std::size_t segment;
    float u;
  };

  static Vector3 Evaluate(const Segment& s, float u);
  static Vector3 Derivative(const Segment& s, float u);
  // The segment and local parameter at a distance along the curve.
  Location Locate(float t) const;

  std::vector<Vector3> points_;
  std::vector<Segment> segments_;
  // Distance along the curve at each sample: kSamplesPerSegment per segment, plus the end.
  std::vector<float> samples_;
};

}  // namespace engine::spline
