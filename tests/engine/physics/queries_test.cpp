/*
 * Checks raycasts, sphere casts and overlap tests against shapes at known places. Most tests set
 * boxes along the z axis, send a ray or a sphere from near the origin and compare names, order and
 * distances with values worked out from the box sizes. Many query with no step in between, as new
 * colliders can be found at once; steps are run where a transform has changed. Casts report the
 * nearest first, while overlaps report in order of creation.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/layers.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Ray;
using engine::Vector3;
using engine::physics::LayerMask;
using engine::physics::QueryTriggers;
using engine::physics::RaycastHit;
using engine::physics::Layers::DefaultQueryMask;
using engine::physics::Layers::HiddenFromQueries;

// A box of size 1 centred at z on this line is met at z - 0.5.
const Ray kAlongZ{Vector3(0.0f), Vector3(0, 0, 1)};

class Queries : public testing_support::PhysicsTest {
 protected:
  // Keeps the order of the hits, so comparing the names checks the sorting as well.
  std::vector<std::string> Names(std::span<const RaycastHit> hits) {
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
      names.push_back(h.GetCollider()->GetGameObject().Name());
    return names;
  }
};

TEST_F(Queries, RaycastFindsTheClosestHitWithPointNormalAndDistance) {
  // Made before the nearer box, so that the closest hit cannot be mistaken for the first one made.
  Box("Far", Vector3(0, 0, 10));
  Box("Near", Vector3(0, 0, 5));
  const auto hit = Physics().Raycast(kAlongZ);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetCollider()->GetGameObject().Name(), "Near");
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  // The near face is at 4.5, just beyond this reach of 4.
  EXPECT_FALSE(Physics().Raycast(kAlongZ, 4.0f)) << "out of reach";
  EXPECT_FALSE(Physics().Raycast(Ray{Vector3(0.0f), Vector3(0, 0, -1)}));
}

TEST_F(Queries, MasksTriggersAndTheHiddenLayerDecideWhatIsSeen) {
  // The four boxes stand in one line, so each case must look through those in front of the one it
  // expects.
  Box("Hidden", Vector3(0, 0, 2), Vector3(1.0f), HiddenFromQueries);
  Box("Trigger", Vector3(0, 0, 4)).SetIsTrigger(true);
  Box("Layer5", Vector3(0, 0, 6), Vector3(1.0f), 5);
  Box("Plain", Vector3(0, 0, 8));
  struct Case {
    LayerMask mask;
    QueryTriggers triggers;
    const char* expected;
  };
  // The default mask leaves out the hidden layer, and ignoring triggers skips the next box, so the
  // first case ends at "Layer5". A mask of all layers does see the hidden box. Layer 0 holds both
  // "Trigger" and "Plain", and with triggers ignored only "Plain" is left.
  const Case cases[] = {
      {DefaultQueryMask, QueryTriggers::Ignore, "Layer5"},
      {DefaultQueryMask, QueryTriggers::Collide, "Trigger"},
      {LayerMask::All(), QueryTriggers::Ignore, "Hidden"},
      {LayerMask::Of(0), QueryTriggers::Ignore, "Plain"},
      {LayerMask::Of(5), QueryTriggers::Collide, "Layer5"},
  };
  for (const Case& c : cases) {
    const auto hit = Physics().Raycast(kAlongZ, 100.0f, c.mask, c.triggers);
    ASSERT_TRUE(hit) << c.expected;
    EXPECT_EQ(hit->GetCollider()->GetGameObject().Name(), c.expected);
  }
  EXPECT_FALSE(Physics().Raycast(kAlongZ, 100.0f, LayerMask::Of(7)));
}

TEST_F(Queries, RaycastAllAndSphereCastsReportNearestFirst) {
  // Made far to near, so creation order cannot pass for distance order.
  Box("C", Vector3(0, 0, 9));
  Box("B", Vector3(0, 0, 6));
  Box("A", Vector3(0, 0, 3));
  EXPECT_EQ(Names(Physics().RaycastAll(kAlongZ)), (std::vector<std::string>{"A", "B", "C"}));
  std::array<RaycastHit, 8> hits;
  const int count = Physics().SphereCastNonAlloc(kAlongZ, 0.25f, hits);
  // Only the slots up to the count were filled, so only those have colliders to name.
  EXPECT_EQ(Names(std::span(hits.data(), static_cast<std::size_t>(count))),
            (std::vector<std::string>{"A", "B", "C"}));
  // The distance is how far the sphere's centre travels until its surface touches: 3 - 0.5 - 0.25
  // = 2.25.
  EXPECT_NEAR(hits[0].distance, 2.25f, 1e-2f);
  EXPECT_EQ(Physics().SphereCast(kAlongZ, 0.25f)->GetCollider()->GetGameObject().Name(), "A");
}

TEST_F(Queries, SweepStartingInsideReportsDistanceZeroAtItsStartBeforeTheRest) {
  Box("Ahead", Vector3(0, 0, 5));
  // Reaches from -0.3 to 0.7 along z, so the sphere of radius 0.2 starting at 0.1 is wholly
  // inside.
  Box("Around", Vector3(0, 0, 0.2f));
  std::array<RaycastHit, 4> hits;
  const Ray ray{Vector3(0, 0, 0.1f), Vector3(0, 0, 1)};
  ASSERT_EQ(Physics().SphereCastNonAlloc(ray, 0.2f, hits), 2);
  EXPECT_EQ(Names(std::span(hits.data(), 2)), (std::vector<std::string>{"Around", "Ahead"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  // No surface is met at the start, so the hit takes the ray's origin as its point and faces back
  // along the sweep.
  EXPECT_EQ(hits[0].point, ray.origin);
  EXPECT_EQ(hits[0].normal, -ray.direction);
}

TEST_F(Queries, SweepStartingInsideOneColliderOfABodyStillMeetsItsOthersOnce) {
  // One body, so one broadphase object: its collider around the start is reported at distance 0
  // and not again, the one ahead where the sweep meets it.
  engine::GameObject& body = Object("Body", Vector3(0, 0, 0.2f));
  // Kinematic, so that gravity does not move it in the step below.
  body.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
  Object("Around", Vector3(0, 0, 0.2f), &body.GetTransform())
      .AddComponent<engine::physics::BoxCollider>();
  Object("Ahead", Vector3(0, 0, 5), &body.GetTransform())
      .AddComponent<engine::physics::BoxCollider>();
  Steps(1);
  std::array<RaycastHit, 4> hits;
  const Ray ray{Vector3(0, 0, 0.1f), Vector3(0, 0, 1)};
  ASSERT_EQ(Physics().SphereCastNonAlloc(ray, 0.2f, hits), 2);
  EXPECT_EQ(Names(std::span(hits.data(), 2)), (std::vector<std::string>{"Around", "Ahead"}));
  EXPECT_EQ(hits[0].distance, 0.0f);
  // The near face at 4.5, less the start at 0.1 and the radius of 0.2, leaves 4.2.
  EXPECT_NEAR(hits[1].distance, 4.5f - 0.1f - 0.2f, 1e-2f);
}

TEST_F(Queries, BuffersKeepTheNearestAndNeverTouchSlotsPastTheCount) {
  // Places the boxes at z = 12, 10, 8, 6, 4 and 2, so the last made, "Box5", is the nearest.
  for (int i = 0; i < 6; ++i)
    Box("Box" + std::to_string(i), Vector3(0, 0, 12.0f - 2.0f * static_cast<float>(i)));
  // Two slots of the middle of a larger array: the ones around must stay as they were.
  std::array<RaycastHit, 4> hits;
  // A distance no hit can have, which shows whether a slot was written.
  for (RaycastHit& h : hits)
    h.distance = -7.0f;
  // Six boxes are in the way and there is room for two. The nearest were made last, so keeping the
  // first ones found would fail.
  ASSERT_EQ(Physics().SphereCastNonAlloc(kAlongZ, 0.1f, std::span(hits).subspan(1, 2)), 2);
  EXPECT_EQ(Names(std::span(hits).subspan(1, 2)), (std::vector<std::string>{"Box5", "Box4"}));
  EXPECT_EQ(hits[0].distance, -7.0f);
  EXPECT_EQ(hits[3].distance, -7.0f);

  std::array<engine::Ref<engine::physics::Collider>, 10> found;
  // The sphere covers z from 3.4 to 8.6 and so reaches the boxes at 8, 6 and 4, but not those
  // ending at 2.5 or starting at 9.5. "Box3" is at its centre, yet "Box2" comes first because it
  // was made earlier.
  ASSERT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0, 0, 6), 2.6f, found), 3);
  EXPECT_EQ(found[0]->GetGameObject().Name(), "Box2") << "creation order";
  EXPECT_EQ(found[2]->GetGameObject().Name(), "Box4");
  EXPECT_FALSE(found[3]) << "slots past the count are left alone";
  // The result is the number of slots filled, not the three colliders that overlap.
  EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0, 0, 6), 2.6f, std::span(found).first(1)), 1);
  EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0, 5, 6), 1.0f, found), 0);
}

// A component standing for the game's damage receiver, found from a hit collider on a child.
class Marker : public engine::Component {};

TEST_F(Queries, HitsOnChildCollidersNameTheChildAndLeadToTheAncestor) {
  engine::GameObject& enemy = Object("Enemy", Vector3(0, 0, 5));
  enemy.AddComponent<Marker>();
  enemy.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
  engine::GameObject& bone = Object("Bone", Vector3(0, 1, 5), &enemy.GetTransform());
  bone.AddComponent<engine::physics::SphereCollider>();
  engine::GameObject& head = Object("Head", Vector3(0, 3, 5), &enemy.GetTransform());
  head.AddComponent<engine::physics::SphereCollider>();

  const auto hit = Physics().Raycast(Ray{Vector3(0, 3, 0), Vector3(0, 0, 1)});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetCollider()->GetGameObject().Name(), "Head");
  // The rigid body is on the ancestor and the collider on the child; a hit gives both, and the
  // marker is then found by going up from the child.
  EXPECT_EQ(hit->GetRigidbody(), enemy.GetComponent<engine::physics::Rigidbody>());
  EXPECT_EQ(hit->GetCollider()->GetGameObject().GetComponentInParent<Marker>(),
            enemy.GetComponent<Marker>());
  std::array<engine::Ref<engine::physics::Collider>, 4> found;
  ASSERT_EQ(Physics().OverlapSphereNonAlloc(Vector3(0, 1, 5), 0.2f, found), 1);
  EXPECT_EQ(found[0]->GetGameObject().Name(), "Bone");
}

TEST_F(Queries, CollidersFollowTheirTransformsAndTheirEnabledState) {
  auto& box = Box("Box", Vector3(0, 0, 5));
  box.GetTransform().SetPosition(Vector3(0, 10, 5));
  // A changed transform is taken over in a step. Enabling or disabling, by contrast, is checked
  // below with no step between.
  Steps(1);
  EXPECT_FALSE(Physics().Raycast(kAlongZ)) << "a moved static collider moves";
  EXPECT_TRUE(Physics().Raycast(Ray{Vector3(0, 10, 0), Vector3(0, 0, 1)}));
  box.SetEnabled(false);
  EXPECT_FALSE(Physics().Raycast(Ray{Vector3(0, 10, 0), Vector3(0, 0, 1)}));
  box.SetEnabled(true);
  box.GetTransform().SetLocalScale(Vector3(1, 1, 6));
  Steps(1);
  const auto hit = Physics().Raycast(Ray{Vector3(0, 10, 0), Vector3(0, 0, 1)});
  ASSERT_TRUE(hit);
  // Stretched six times along z, the box reaches from 2 to 8.
  EXPECT_NEAR(hit->distance, 2.0f, 1e-3f) << "the world scale is taken";
}

TEST_F(Queries, BadShapesAreRefusedWithAnErrorNamingTheObject) {
  engine::ScopedLogCapture log;
  Box("Crate", Vector3(0, 0, 5), Vector3(1, -1, 1));
  // The mesh has a single vertex, so index 0 is valid and 1 is the first to point past the end.
  Object("Level", Vector3(0.0f))
      .AddComponent<engine::physics::MeshCollider>()
      .SetMesh(std::make_shared<engine::physics::TriangleMesh>(
          engine::physics::TriangleMesh{{Vector3(0.0f)}, {0, 1, 2}}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "'Crate': negative size"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "'Level': triangle index 1 past"), 1);
  EXPECT_FALSE(Physics().Raycast(kAlongZ));
  // The world must also step with refused colliders in it; the size is mended only after that.
  Steps(2);
  auto& crate = *world.MainScene().Find("Crate")->GetComponent<engine::physics::BoxCollider>();
  crate.SetSize(Vector3(1.0f));
  EXPECT_TRUE(Physics().Raycast(kAlongZ)) << "fixing the size brings it in";
}

TEST_F(Queries, TriangleMeshesAndConvexHullsAreHit) {
  // A square of two triangles that share the diagonal from the first corner to the third. Both the
  // ray and the overlap spheres below come down on that diagonal, yet the floor must count once.
  auto mesh = std::make_shared<engine::physics::TriangleMesh>(engine::physics::TriangleMesh{
      {Vector3(-5, 0, -5), Vector3(5, 0, -5), Vector3(5, 0, 5), Vector3(-5, 0, 5)},
      {0, 2, 1, 0, 3, 2}});
  Object("Floor", Vector3(0, -1, 0)).AddComponent<engine::physics::MeshCollider>().SetMesh(mesh);
  const auto down = Physics().Raycast(Ray{Vector3(0, 3, 0), Vector3(0, -1, 0)});
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 4.0f, 1e-3f);
  std::array<engine::Ref<engine::physics::Collider>, 2> found;
  // The floor is at y = -1: this centre is 0.2 above it, within the radius of 0.3, while the next
  // one is 0.5 above and misses.
  EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vector3(1, -0.8f, 1), 0.3f, found), 1);
  EXPECT_EQ(Physics().OverlapSphereNonAlloc(Vector3(1, -0.5f, 1), 0.3f, found), 0);

  auto& hull = Object("Rock", Vector3(0, 0, 5)).AddComponent<engine::physics::MeshCollider>();
  hull.SetConvex(true);
  // The triangle list is empty: a convex hull is built from the points alone.
  hull.SetMesh(std::make_shared<engine::physics::TriangleMesh>(engine::physics::TriangleMesh{
      {Vector3(-1, -1, -1), Vector3(1, -1, -1), Vector3(0, 1, -1), Vector3(0, 0, 1)}, {}}));
  const auto ahead = Physics().Raycast(kAlongZ);
  ASSERT_TRUE(ahead);
  EXPECT_EQ(ahead->GetCollider(), &hull);
}

}  // namespace
