#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/describe.h"
#include "engine/math/math.h"

namespace engine::physics {

// Triangles in a mesh's local space: three indices per triangle.
struct TriangleMesh {
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> indices;
};

// A triangle mesh as a content asset ({"type": "TriangleMesh", "fields": {"vertices": [...],
// "indices": [...]}}), for mesh colliders of level geometry.
class TriangleMeshAsset : public assets::Asset {
 public:
  std::vector<Vector3> vertices;
  std::vector<std::uint32_t> indices;

  static void Describe(assets::TypeDescription<TriangleMeshAsset>& d);
  std::shared_ptr<const TriangleMesh> Mesh() const;

 private:
  mutable std::shared_ptr<const TriangleMesh> mesh_;
};

enum class ShapeKind { Box, Sphere, Capsule, ConvexHull, TriangleMesh };

// The axis a capsule runs along, in its collider's local space.
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

}  // namespace engine::physics

template <>
struct engine::assets::EnumNames<engine::physics::CapsuleAxis> {
  using T = engine::physics::CapsuleAxis;
  static constexpr EnumEntry<T> kEntries[] = {{"X", T::X}, {"Y", T::Y}, {"Z", T::Z}};
  static std::span<const EnumEntry<T>> Entries() { return kEntries; }
};

namespace engine::physics {

// What a collider asks the simulation to build, in the collider's local space before scaling.
struct ShapeDescription {
  ShapeKind kind = ShapeKind::Box;
  Vector3 halfExtents{0.5f};  // box
  float radius = 0.5f;        // sphere, capsule
  float height = 2.0f;        // capsule, end to end, caps included
  CapsuleAxis axis = CapsuleAxis::Y;
  std::shared_ptr<const TriangleMesh> mesh;  // convex hull, triangle mesh
};

}  // namespace engine::physics
