#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/assets/describe.h"
#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/spline/spline_curve.h"

namespace engine {
class GameObject;
}

namespace engine::spline {

// A path through the scene: a smooth curve (see SplineCurve) through its control points, which
// are the children of its object, in child order, so content places them as objects. Every child
// counts, active or not.
//
// A parameter t in [0, 1] runs by arc length from the first control point (0) to the last (1).
// Positions and orientations are in world space. The curve follows its control points: when one
// of them (or the spline's object) has moved, the next query rebuilds it. Queries allocate
// nothing once the curve has been built for as many control points.
//
// With fewer than two control points the spline has no length: it is its only point (or its
// object's position), and its orientation is its object's rotation.
class Spline final : public Component {
 public:
  // Content fields: none; the control points are the object's children.
  static void Describe(assets::TypeDescription<Spline>& d);

  std::size_t ControlPointCount() const;
  // The control point at that index, or null outside the list.
  GameObject* ControlPointAt(std::size_t index) const;
  // The index of a control point of this spline, or none for any other object.
  std::optional<std::size_t> IndexOf(const GameObject& point) const;
  // The control point after this one; null after the last, or for an object that is not one of
  // this spline's control points.
  GameObject* NextControlPoint(const GameObject& point) const;

  // The parameter of the control point at that index (of the last one past the end).
  float ParameterOf(std::size_t index) const;
  // The parameter of a control point of this spline; none for any other object.
  std::optional<float> ParameterOf(const GameObject& point) const;

  // World units from the first control point to the last, along the curve.
  float Length() const;
  // t is clamped to [0, 1].
  Vector3 PositionAt(float t) const;
  // Unit direction of travel at t (zero on a spline without length).
  Vector3 TangentAt(float t) const;
  // Looking along the direction of travel (+z forward) with +y as close to world up as it can.
  Quaternion OrientationAt(float t) const;

  // The curve as it stands now, rebuilt first if a control point has moved.
  const SplineCurve& Curve() const;

 private:
  bool CurveIsCurrent() const;

  mutable SplineCurve curve_;
  mutable std::vector<Vector3> points_;  // scratch for rebuilding
  mutable bool built_ = false;
};

}  // namespace engine::spline
