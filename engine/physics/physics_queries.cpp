/*
 * Answers ray, swept-sphere and sphere-overlap queries. Each PhysicsWorld method takes the
 * simulation's scratch list, has it cleared and filled with candidates, and copies the outcome
 * into the caller's form before returning, since the next query clears the list again. Filtering
 * happens twice: by owner before an object is tested, then by collider for each hit. Where several
 * hits are possible, Settle reduces them to one per collider, nearest first; the closest-ray query
 * skips it because its collector keeps a single candidate.
 */
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/detail/box_walk.h"
#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/simulation.h"
#include "engine/physics/detail/sphere_overlap.h"
#include "engine/physics/detail/states.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

using detail::Candidate;
using detail::FromBullet;
using detail::Owner;
using detail::Simulation;
using detail::ToBullet;

namespace {

// A cheap test made before any shape is looked at. It works on the object's combined layers, so
// passing it does not mean that the collider hit will be accepted; the collectors check that with
// Accepts. An object without an owner is not seen by queries.
bool OwnerMaySee(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* owner = static_cast<const Owner*>(object->getUserPointer());
  return owner != nullptr && (owner->layers & mask.value) != 0 &&
         (triggers == QueryTriggers::Collide || !owner->trigger);
}

float Length(float maxDistance) {
  // A negative distance becomes 0, and an infinite one becomes kMaxQueryDistance, which keeps the
  // end point of a cast finite.
  return std::clamp(maxDistance, 0.0f, PhysicsWorld::kMaxQueryDistance);
}

// Works in two modes. For the closest hit it keeps one candidate and shortens the ray at each
// accepted hit; otherwise it gathers every accepted hit and leaves the ray at full length. In the
// second mode a collider may appear several times, for instance once for each mesh triangle
// crossed.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const Ray& ray, float length, LayerMask mask, QueryTriggers triggers, bool closest,
               std::vector<Candidate>& out)
      : ray_(ray),
        length_(length),
        mask_(mask),
        triggers_(triggers),
        closest_(closest),
        out_(out) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return OwnerMaySee(proxy, mask_, triggers_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a hit on a compound's convex child, Bullet passes the child's index in m_triangleIndex.
    // A hit without shape info gives -1, as for an object with a single shape.
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = Simulation::Resolve(r.m_collisionObject, child);
    // Returning the fraction unchanged keeps a rejected hit from shortening the ray: one refused
    // at 0.2 does not hide an acceptable one at 0.5.
    if (c == nullptr || !Simulation::Accepts(*c, mask_, triggers_)) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs over the cast's length: 0.2 of a length of 50 is a distance of 10.
    const float distance = r.m_hitFraction * length_;
    Candidate hit{c, distance, ray_.GetPoint(distance), glm::normalize(FromBullet(normal))};
    if (!closest_) {
      out_.push_back(hit);
      return m_closestHitFraction;
    }
    // Bullet reports only hits nearer than m_closestHitFraction, so this one is nearer than the
    // one kept and replaces it. Lowering the fraction is what makes that hold for the next hit.
    out_.clear();
    out_.push_back(hit);
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

 private:
  Ray ray_;
  float length_;
  LayerMask mask_;
  QueryTriggers triggers_;
  bool closest_;
  std::vector<Candidate>& out_;
};

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(float length, LayerMask mask, QueryTriggers triggers, std::vector<Candidate>& out)
      : length_(length), mask_(mask), triggers_(triggers), out_(out) {}

  // The overlaps at the start of the object swept next: its colliders there were reported at
  // distance 0 and are not reported again.
  void SetOverlaps(std::size_t first, std::size_t end) {
    // Positions rather than iterators, because the list grows during the sweep and may reallocate.
    overlapsBegin_ = first;
    overlapsEnd_ = end;
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const int child = r.m_localShapeInfo != nullptr ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = Simulation::Resolve(r.m_hitCollisionObject, child);
    if (c == nullptr || !Simulation::Accepts(*c, mask_, triggers_)) return m_closestHitFraction;
    for (std::size_t i = overlapsBegin_; i < overlapsEnd_; ++i)
      if (out_[i].collider == c) return m_closestHitFraction;
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    out_.push_back({c, r.m_hitFraction * length_, FromBullet(r.m_hitPointLocal),
                    glm::normalize(FromBullet(normal))});
    // The fraction is never lowered, so a near hit does not stop farther ones from being reported;
    // Settle puts them in order afterwards.
    return m_closestHitFraction;
  }

 private:
  float length_;
  LayerMask mask_;
  QueryTriggers triggers_;
  std::size_t overlapsBegin_ = 0;
  std::size_t overlapsEnd_ = 0;
  std::vector<Candidate>& out_;
};

// A sphere swept along a segment in one walk of the broadphase: each object whose box meets the
// sweep's is first asked which of its colliders the sphere overlaps where it starts, then swept
// against. (Two walks, one for the overlaps and one for the sweep, cost twice the time of the
// tree's descent, which is most of a short cast's.)
class SphereSweep {
 public:
  SphereSweep(const btSphereShape& sphere, const btTransform& from, const btTransform& to,
              float radius, LayerMask mask, QueryTriggers triggers, const Vector3& normal,
              SweepCollector& collector, std::vector<Candidate>& out)
      : sphere_(sphere),
        from_(from),
        to_(to),
        radius_(radius),
        mask_(mask),
        triggers_(triggers),
        normal_(normal),
        collector_(collector),
        out_(out) {
    const btVector3 extent(radius, radius, radius);
    // The sphere's box at the start alone, which decides whether an object is worth the overlap
    // test.
    start_ = btDbvtVolume::FromMM(from.getOrigin() - extent, from.getOrigin() + extent);
  }

  // The box of the whole sweep.
  btDbvtVolume Reach() const {
    // Spans both end positions, grown by the radius: a sphere of radius 1 going from x = 0 to x =
    // 10 covers -1 to 11 on that axis.
    btVector3 low = from_.getOrigin();
    btVector3 high = low;
    low.setMin(to_.getOrigin());
    high.setMax(to_.getOrigin());
    const btVector3 extent(radius_, radius_, radius_);
    return btDbvtVolume::FromMM(low - extent, high + extent);
  }

  void operator()(const btDbvtProxy& proxy) {
    if (!OwnerMaySee(&proxy, mask_, triggers_)) return;
    auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
    // Whatever is appended from this position on, up to the sweep, is an overlap of this object.
    const std::size_t first = out_.size();
    // The overlaps are looked for where a walk of the sphere's own box would have found them.
    if (Intersect(proxy.leaf->volume, start_)) {
      detail::CollectObjectOverlaps(*object, from_.getOrigin(), radius_, mask_, triggers_, normal_,
                                    out_);
    }
    // Set for every object, even one with no overlaps: the range is then empty and replaces that
    // of the object before. It must come before the sweep, whose hits are checked against it.
    collector_.SetOverlaps(first, out_.size());
    btCollisionWorld::objectQuerySingle(&sphere_, from_, to_, object, object->getCollisionShape(),
                                        object->getWorldTransform(), collector_, 0.0f);
  }

 private:
  const btSphereShape& sphere_;
  btTransform from_;
  btTransform to_;
  float radius_;
  LayerMask mask_;
  QueryTriggers triggers_;
  Vector3 normal_;
  // The collector, the list and the sphere are held by reference and must outlive the sweep; the
  // collector must also write to this same list, as the overlap positions index into it.
  SweepCollector& collector_;
  std::vector<Candidate>& out_;
  btDbvtVolume start_;
};

// One entry per collider (its nearest), then nearest first, ties in creation order. Sorting in
// place allocates nothing.
void Settle(std::vector<Candidate>& hits) {
  // Groups the hits by collider with the nearest first in each group, so that unique, which keeps
  // the first of a run, keeps the nearest. Hits A 5, B 3, A 2 become A 2, A 5, B 3, then A 2, B 3.
  std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
    if (a.collider != b.collider) return a.collider->InstanceId() < b.collider->InstanceId();
    return a.distance < b.distance;
  });
  hits.erase(
      std::unique(hits.begin(), hits.end(),
                  [](const Candidate& a, const Candidate& b) { return a.collider == b.collider; }),
      hits.end());
  // The first sort leaves the order by id, so a second one by distance is needed. std::sort is not
  // stable, hence the explicit tie-break.
  std::sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
  });
}

int WriteHits(const std::vector<Candidate>& found, std::span<RaycastHit> hits) {
  // The candidates arrive nearest first, so a short span loses the farthest: 7 found with room for
  // 4 gives the 4 nearest and returns 4. Entries past the returned count are left untouched.
  const std::size_t count = std::min(found.size(), hits.size());
  for (std::size_t i = 0; i < count; ++i) {
    RaycastHit& h = hits[i];
    h.point = found[i].point;
    h.normal = found[i].normal;
    h.distance = found[i].distance;
    h.collider = Ref<Collider>(found[i].collider);
  }
  return static_cast<int>(count);
}

RaycastHit ToHit(const Candidate& c) {
  return {c.point, c.normal, c.distance, Ref<Collider>(c.collider)};
}

void CastRay(const Simulation& simulation, const Ray& ray, float maxDistance, LayerMask mask,
             QueryTriggers triggers, bool closest, std::vector<Candidate>& out) {
  out.clear();
  const float length = Length(maxDistance);
  // A ray without length finds nothing, unlike a sphere cast, which then still reports its
  // overlaps.
  if (length <= 0.0f) return;
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.GetPoint(length));
  RayCollector collector(ray, length, mask, triggers, closest, out);
  simulation.Bullet().rayTest(from, to, collector);
  if (!closest) Settle(out);
}

void CastSphere(const Simulation& simulation, const Ray& ray, float radius, float maxDistance,
                LayerMask mask, QueryTriggers triggers, std::vector<Candidate>& out) {
  out.clear();
  // A zero or negative radius is raised to a tiny one, so the cast still has a sphere to sweep.
  radius = std::max(radius, 1e-4f);
  const btVector3 from = ToBullet(ray.origin);
  const float length = Length(maxDistance);
  // With no distance to sweep, only the colliders overlapped at the origin are gathered. As in a
  // sweep, their normal points back against the cast, since an overlap at the start has no surface
  // hit to take one from.
  if (length <= 0.0f) {
    detail::CollectSphereOverlaps(simulation, from, radius, mask, triggers, -ray.direction, out);
  } else {
    const btSphereShape sphere(radius);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), ToBullet(ray.GetPoint(length)));
    SweepCollector collector(length, mask, triggers, out);
    SphereSweep sweep(sphere, start, end, radius, mask, triggers, -ray.direction, collector, out);
    detail::WalkBox(simulation.Broadphase(), sweep.Reach(), simulation.WalkStack(), sweep);
  }
  // Overlaps at the start have distance 0 and so come ahead of the colliders met farther along.
  Settle(out);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) const {
  auto& found = simulation_->Scratch();
  CastRay(*simulation_, ray, maxDistance, mask, triggers, true, found);
  if (found.empty()) return std::nullopt;
  return ToHit(found.front());
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) const {
  auto& found = simulation_->Scratch();
  CastRay(*simulation_, ray, maxDistance, mask, triggers, false, found);
  std::vector<RaycastHit> hits;
  hits.reserve(found.size());
  for (const Candidate& c : found)
    hits.push_back(ToHit(c));
  return hits;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance,
                                  LayerMask mask, QueryTriggers triggers) const {
  auto& found = simulation_->Scratch();
  CastRay(*simulation_, ray, maxDistance, mask, triggers, false, found);
  return WriteHits(found, hits);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                   LayerMask mask, QueryTriggers triggers) const {
  auto& found = simulation_->Scratch();
  // All hits are gathered and sorted even though only the first is returned. A sphere that starts
  // in contact with an accepted collider therefore gives a hit at distance 0.
  CastSphere(*simulation_, ray, radius, maxDistance, mask, triggers, found);
  if (found.empty()) return std::nullopt;
  return ToHit(found.front());
}

int PhysicsWorld::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> hits,
                                     float maxDistance, LayerMask mask,
                                     QueryTriggers triggers) const {
  auto& found = simulation_->Scratch();
  CastSphere(*simulation_, ray, radius, maxDistance, mask, triggers, found);
  return WriteHits(found, hits);
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                        std::span<Ref<Collider>> results, LayerMask mask,
                                        QueryTriggers triggers) const {
  auto& found = simulation_->Scratch();
  found.clear();
  // A negative radius counts as 0, which tests the point itself; the minimum radius of a sphere
  // cast is not applied here. The normal is a zero placeholder, as only the colliders are
  // returned.
  detail::CollectSphereOverlaps(*simulation_, ToBullet(center), std::max(radius, 0.0f), mask,
                                triggers, Vector3(0.0f), found);
  // All distances are 0 here, so the order is by instance id alone, and a short span keeps the
  // lowest ids rather than the nearest colliders.
  Settle(found);
  const std::size_t count = std::min(found.size(), results.size());
  for (std::size_t i = 0; i < count; ++i)
    results[i] = Ref<Collider>(found[i].collider);
  return static_cast<int>(count);
}

}  // namespace engine::physics
