/*
 * Turns a shape description and a world scale into a Bullet collision shape, bundled with the data
 * that shape goes on reading. Boxes, spheres, capsules and hulls have the scale worked into their
 * own numbers, while a triangle mesh points at the shared arrays and scales them through its mesh
 * interface. A result with a null shape means the mesh was missing or too small, and
 * `Simulation::Place` then keeps the collider out.
 */
#include "engine/physics/detail/shape_builder.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/convert.h"

namespace engine::physics::detail {

namespace {

std::unique_ptr<btCollisionShape> Capsule(const ShapeDescription& d, const Vector3& scale) {
  const int axis = static_cast<int>(d.axis);
  // The larger of the two scales across the axis sets the radius, because the capsule stays round.
  float across = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, scale[i]);
  }
  const float radius = d.radius * across;
  const float height = d.height * scale[axis];
  // The described height includes both caps, but Bullet wants only the part between them. Along Y
  // with radius 0.5, height 2 and scale (1, 2, 3), the radius is 1.5, the height 4 and the
  // cylinder 1. A height below the diameter gives 0, a sphere.
  const float cylinder = std::max(0.0f, height - 2.0f * radius);
  switch (d.axis) {
    case CapsuleAxis::X:
      return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case CapsuleAxis::Z:
      return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    case CapsuleAxis::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(radius, cylinder);
}

}  // namespace

BuiltShape BuildShape(const ShapeDescription& d, const Vector3& signedScale) {
  const Vector3 scale = glm::abs(signedScale);
  BuiltShape built;
  switch (d.kind) {
    case ShapeKind::Box:
      built.shape = std::make_unique<btBoxShape>(ToBullet(d.halfExtents * scale));
      break;
    case ShapeKind::Sphere:
      built.shape =
          std::make_unique<btSphereShape>(d.radius * std::max({scale.x, scale.y, scale.z}));
      break;
    case ShapeKind::Capsule:
      built.shape = Capsule(d, scale);
      break;
    case ShapeKind::ConvexHull: {
      if (!d.mesh || d.mesh->vertices.empty()) return built;
      auto hull = std::make_unique<btConvexHullShape>();
      for (const Vector3& v : d.mesh->vertices)
        hull->addPoint(ToBullet(v * scale), false);
      // The points were added without updating the bounds, so they are computed once here.
      hull->recalcLocalAabb();
      built.shape = std::move(hull);
      break;
    }
    case ShapeKind::TriangleMesh: {
      if (!d.mesh || d.mesh->indices.size() < 3) return built;
      // Shares ownership, since the pointers below lead straight into this mesh's arrays.
      built.mesh = d.mesh;
      btIndexedMesh part;
      part.m_numTriangles = static_cast<int>(d.mesh->indices.size() / 3);
      part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(d.mesh->indices.data());
      part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
      part.m_numVertices = static_cast<int>(d.mesh->vertices.size());
      part.m_vertexBase = reinterpret_cast<const unsigned char*>(d.mesh->vertices.data());
      part.m_vertexStride = sizeof(Vector3);
      part.m_indexType = PHY_INTEGER;
      part.m_vertexType = PHY_FLOAT;
      built.meshInterface = std::make_unique<btTriangleIndexVertexArray>();
      built.meshInterface->addIndexedMesh(part, PHY_INTEGER);
      // Must come before the shape is made, as its constructor builds the tree from the scaled
      // vertices.
      built.meshInterface->setScaling(ToBullet(scale));
      built.shape = std::make_unique<btBvhTriangleMeshShape>(built.meshInterface.get(), true);
      built.concave = true;
      break;
    }
  }
  return built;
}

}  // namespace engine::physics::detail
