/*
 * Answers questions about a path from a cached curve and from the object's children. Curve queries
 * go through Curve(), which compares the cached points with the children's current positions and
 * rebuilds on a difference, so nobody has to announce a move. That costs a pass over the children
 * even when nothing moved. The cache is mutable, so const queries may write to it.
 */
#include "engine/spline/spline.h"

#include "engine/assets/type_description.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine::spline {

void Spline::Describe(assets::TypeDescription<Spline>&) {}

std::size_t Spline::ControlPointCount() const {
  return GetTransform().ChildCount();
}

GameObject* Spline::ControlPointAt(std::size_t index) const {
  const Transform& t = GetTransform();
  return index < t.ChildCount() ? &t.GetChild(index).GetGameObject() : nullptr;
}

std::optional<std::size_t> Spline::IndexOf(const GameObject& point) const {
  const Transform* parent = point.GetTransform().Parent();
  // Only direct children are control points; a grandchild gives none.
  if (parent != &GetTransform()) return std::nullopt;
  return point.GetTransform().SiblingIndex();
}

GameObject* Spline::NextControlPoint(const GameObject& point) const {
  const std::optional<std::size_t> index = IndexOf(point);
  // After the last point the index equals the child count, for which ControlPointAt returns null.
  return index ? ControlPointAt(*index + 1) : nullptr;
}

float Spline::ParameterOf(std::size_t index) const {
  return Curve().ParameterOfPoint(index);
}

std::optional<float> Spline::ParameterOf(const GameObject& point) const {
  const std::optional<std::size_t> index = IndexOf(point);
  if (!index) return std::nullopt;
  return ParameterOf(*index);
}

float Spline::Length() const {
  return Curve().Length();
}

Vector3 Spline::PositionAt(float t) const {
  const SplineCurve& curve = Curve();
  return curve.PointCount() > 0 ? curve.PositionAt(t) : GetTransform().Position();
}

Vector3 Spline::TangentAt(float t) const {
  return Curve().TangentAt(t);
}

Quaternion Spline::OrientationAt(float t) const {
  const Vector3 tangent = TangentAt(t);
  // A zero tangent gives no direction to look along.
  return tangent == Vector3(0.0f) ? GetTransform().Rotation() : LookRotation(tangent, Axis::Up);
}

bool Spline::CurveIsCurrent() const {
  const Transform& t = GetTransform();
  const auto points = curve_.Points();
  // With no children the sizes could match before any build, which is why built_ is checked too.
  if (!built_ || points.size() != t.ChildCount()) return false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // An exact comparison, so even the smallest move causes a rebuild.
    if (t.GetChild(i).Position() != points[i]) return false;
  }
  return true;
}

const SplineCurve& Spline::Curve() const {
  if (CurveIsCurrent()) return curve_;
  const Transform& t = GetTransform();
  // Clearing keeps the capacity, so refilling with as many points does not allocate.
  points_.clear();
  for (const Transform* child : t.Children())
    points_.push_back(child->Position());
  curve_.Build(points_);
  built_ = true;
  return curve_;
}

}  // namespace engine::spline
