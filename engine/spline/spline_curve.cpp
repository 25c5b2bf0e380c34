#include "engine/spline/spline_curve.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine::spline {

namespace {

// Knot spacing of centripetal Catmull-Rom: the square root of the chord length. Coincident
// points get a tiny spacing instead of none, so that no tangent divides by zero.
float KnotSpacing(const Vector3& from, const Vector3& to) {
  return std::max(std::sqrt(glm::length(to - from)), 1e-4f);
}

}  // namespace

Vector3 SplineCurve::Evaluate(const Segment& s, float u) {
  return ((s.a * u + s.b) * u + s.c) * u + s.d;
}

Vector3 SplineCurve::Derivative(const Segment& s, float u) {
  return (3.0f * s.a * u + 2.0f * s.b) * u + s.c;
}

void SplineCurve::Build(std::span<const Vector3> points) {
  points_.assign(points.begin(), points.end());
  segments_.clear();
  samples_.clear();
  const std::size_t n = points_.size();
  if (n < 2) return;

  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Vector3& p1 = points_[i];
    const Vector3& p2 = points_[i + 1];
    // Past the ends, the curve's neighbours are the mirror images of the next point in.
    const Vector3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
    const Vector3 p3 = i + 2 < n ? points_[i + 2] : 2.0f * p2 - p1;
    const float d01 = KnotSpacing(p0, p1);
    const float d12 = KnotSpacing(p1, p2);
    const float d23 = KnotSpacing(p2, p3);
    // Tangents at p1 and p2 of the Catmull-Rom segment, scaled to the segment's knot interval:
    // with them the segment is a cubic Hermite curve.
    const Vector3 m1 = d12 * ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12);
    const Vector3 m2 = d12 * ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23);
    segments_.push_back(
        {2.0f * p1 - 2.0f * p2 + m1 + m2, -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2, m1, p1});
  }

  samples_.push_back(0.0f);
  float distance = 0.0f;
  for (const Segment& s : segments_) {
    Vector3 previous = s.d;
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const float u = static_cast<float>(k) / kSamplesPerSegment;
      const Vector3 p = Evaluate(s, u);
      distance += glm::length(p - previous);
      samples_.push_back(distance);
      previous = p;
    }
  }
}

float SplineCurve::ParameterOfPoint(std::size_t index) const {
  const float length = Length();
  if (length <= 0.0f || index == 0) return 0.0f;
  if (index + 1 >= points_.size()) return 1.0f;
  return samples_[index * kSamplesPerSegment] / length;
}

SplineCurve::Location SplineCurve::Locate(float t) const {
  const float distance = std::clamp(t, 0.0f, 1.0f) * Length();
  // The last sample at or before the distance, kept inside the table so that s + 1 exists.
  const auto after = std::upper_bound(samples_.begin(), samples_.end(), distance);
  const std::size_t s =
      std::min(static_cast<std::size_t>(std::max(after - samples_.begin() - 1, std::ptrdiff_t{0})),
               samples_.size() - 2);
  const float span = samples_[s + 1] - samples_[s];
  const float between =
      span > 0.0f ? std::clamp((distance - samples_[s]) / span, 0.0f, 1.0f) : 0.0f;
  const std::size_t segment = std::min(s / kSamplesPerSegment, segments_.size() - 1);
  const float first = static_cast<float>(s - segment * kSamplesPerSegment);
  float u = (first + between) / kSamplesPerSegment;
  if (span <= 0.0f) return {segment, u};
  // The table is linear between samples, but the curve's pace is not: a few Newton steps on the
  // distance from the sample (the chord, which matches the arc closely over one sample) make
  // equal steps of t equal distances.
  const Segment& seg = segments_[segment];
  const Vector3 from = Evaluate(seg, first / kSamplesPerSegment);
  const float wanted = distance - samples_[s];
  const float low = first / kSamplesPerSegment;
  const float high = (first + 1.0f) / kSamplesPerSegment;
  for (int i = 0; i < 2; ++i) {
    const float pace = glm::length(Derivative(seg, u));
    if (pace <= 1e-6f) break;
    u = std::clamp(u - (glm::length(Evaluate(seg, u) - from) - wanted) / pace, low, high);
  }
  return {segment, u};
}

Vector3 SplineCurve::PositionAt(float t) const {
  if (segments_.empty()) return points_.empty() ? Vector3(0.0f) : points_.front();
  const Location at = Locate(t);
  return Evaluate(segments_[at.segment], at.u);
}

Vector3 SplineCurve::TangentAt(float t) const {
  if (segments_.empty()) return Vector3(0.0f);
  const Location at = Locate(t);
  const Vector3 derivative = Derivative(segments_[at.segment], at.u);
  if (glm::length(derivative) > 1e-6f) return glm::normalize(derivative);
  // Standing still at coincident points: the way to the segment's far end, if it goes anywhere.
  const Vector3 chord = points_[at.segment + 1] - points_[at.segment];
  return glm::length(chord) > 1e-6f ? glm::normalize(chord) : Vector3(0.0f);
}

}  // namespace engine::spline
