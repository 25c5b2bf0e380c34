#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <memory>

#include "engine/math/math.h"
#include "engine/physics/shape.h"

namespace engine::physics::detail {

// A Bullet shape and whatever it reads from (mesh data is referenced, not copied, by Bullet).
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::shared_ptr<const TriangleMesh> mesh;
  bool concave = false;
};

// The shape for a description at a world scale (negative scales count by their size). A mesh
// without triangles gives no shape.
BuiltShape BuildShape(const ShapeDescription& description, const Vector3& scale);

}  // namespace engine::physics::detail
