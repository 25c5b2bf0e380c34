/*
 * Tests a sphere against Bullet collision shapes and gathers the colliders it touches. A
 * broadphase walk with the sphere's bounding box finds the objects near it; each is rejected early
 * by its owner's layers and trigger flag, then tested shape by shape, a compound child by child. A
 * touched shape is resolved back to its collider, which must pass the query's filter itself before
 * it joins the caller's list.
 */
#include "engine/physics/detail/sphere_overlap.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

#include "engine/physics/detail/box_walk.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/states.h"

namespace engine::physics::detail {

namespace {

// Closest point of triangle abc to p, by the Voronoi regions of its corners and edges.
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b,
                            const btVector3& c) {
  // The dot products place p along ab and ac as seen from each corner, and the first region that
  // holds p returns. With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0), d1 is 4,
  // d3 is -12 and vc is -128, so edge ab gives a + ab * (4 / 16) = (1, 0, 0).
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = ab.dot(ap), d2 = ac.dot(ap);
  if (d1 <= 0 && d2 <= 0) return a;
  const btVector3 bp = p - b;
  const float d3 = ab.dot(bp), d4 = ac.dot(bp);
  if (d3 >= 0 && d4 <= d3) return b;
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  const btVector3 cp = p - c;
  const float d5 = ab.dot(cp), d6 = ac.dot(cp);
  if (d6 >= 0 && d5 <= d6) return c;
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Here p projects inside the triangle. va, vb and vc are the corners' unscaled weights; dividing
  // by their sum makes them add up to one.
  const float denom = 1.0f / (va + vb + vc);
  return a + ab * (vb * denom) + ac * (vc * denom);
}

class TriangleTouch final : public btTriangleCallback {
 public:
  TriangleTouch(const btVector3& center, float radius) : center_(center), radius_(radius) {}
  void processTriangle(btVector3* t, int, int) override {
    // Bullet gives this callback no way to end the walk, so after the first touch the remaining
    // triangles skip the distance work. A distance equal to the radius counts as touching.
    if (!touched &&
        (ClosestOnTriangle(center_, t[0], t[1], t[2]) - center_).length2() <= radius_ * radius_)
      touched = true;
  }
  bool touched = false;

 private:
  btVector3 center_;
  float radius_;
};

}  // namespace

bool SphereTouches(const btVector3& center, float radius, const btCollisionShape& shape,
                   const btTransform& pose) {
  if (shape.isConvex()) {
    const btSphereShape sphere(radius);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&sphere, static_cast<const btConvexShape*>(&shape), &simplex,
                               &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btQuaternion::getIdentity(), center);
    input.m_transformB = pose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // Separated shapes can also yield a result, with a positive distance, so the sign has to be
    // checked too; overlapping shapes give a negative one.
    return result.m_hasResult && result.m_distance <= 0.0f;
  }
  if (shape.isConcave()) {
    // Into the mesh's own space; a mesh's scale lives in its shape, not in the pose.
    const btVector3 local = pose.invXform(center);
    TriangleTouch touch(local, radius);
    const btVector3 extent(radius, radius, radius);
    // The box only narrows down the triangles: its corners reach past the sphere, so each triangle
    // handed over still gets the exact test.
    static_cast<const btConcaveShape&>(shape).processAllTriangles(&touch, local - extent,
                                                                  local + extent);
    return touch.touched;
  }
  // A compound is neither convex nor concave to Bullet, so it ends here as not touched.
  return false;
}

void CollectObjectOverlaps(const btCollisionObject& object, const btVector3& center, float radius,
                           LayerMask mask, QueryTriggers triggers, const Vector3& normal,
                           std::vector<Candidate>& out) {
  const auto* owner = static_cast<const Owner*>(object.getUserPointer());
  // The owner's layers are the union over its colliders: a body with colliders on layers 0 and 9
  // has 0x201 and passes a mask of layer 9 alone. That is why add checks each collider again.
  if (owner == nullptr || (owner->layers & mask.value) == 0) return;
  if (triggers == QueryTriggers::Ignore && owner->trigger) return;
  auto add = [&](Collider* collider) {
    if (collider == nullptr || !Simulation::Accepts(*collider, mask, triggers)) return;
    out.push_back({collider, 0.0f, FromBullet(center), normal});
  };
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  if (shape.isCompound()) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      // The child's index is what Resolve needs to find the collider, so i must stay the
      // compound's own child order; -1 below stands for an object with a single shape.
      if (SphereTouches(center, radius, *compound.getChildShape(i),
                        pose * compound.getChildTransform(i)))
        add(Simulation::Resolve(&object, i));
    }
  } else if (SphereTouches(center, radius, shape, pose)) {
    add(Simulation::Resolve(&object, -1));
  }
}

void CollectSphereOverlaps(const Simulation& simulation, const btVector3& center, float radius,
                           LayerMask mask, QueryTriggers triggers, const Vector3& normal,
                           std::vector<Candidate>& out) {
  const btVector3 extent(radius, radius, radius);
  WalkBox(simulation.Broadphase(), btDbvtVolume::FromMM(center - extent, center + extent),
          simulation.WalkStack(), [&](const btDbvtProxy& proxy) {
            CollectObjectOverlaps(*static_cast<const btCollisionObject*>(proxy.m_clientObject),
                                  center, radius, mask, triggers, normal, out);
          });
}

}  // namespace engine::physics::detail
