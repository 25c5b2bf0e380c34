#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/environment/obstacles/gidrant.h"
#include "game/environment/obstacles/gidrant_break_animation.h"
#include "tests/game/environment/obstacles/obstacles_fixture.h"

namespace {

using Envirnoment::Gidrant;
using Envirnoment::GidrantBreakAnimation;

class Hydrants : public testing_support::ObstaclesFixture {
 protected:
  Hydrants() : hydrant(Place<Gidrant>("gidrant", engine::Vector3(0, 0, 10))) {}
  // A point `distance` along jet 1, at its height.
  engine::Vector3 AlongJet1(float distance) const {
    const engine::Transform& jet = *hydrant.RayOrigin1();
    return jet.Position() + jet.Forward() * distance;
  }
  GidrantBreakAnimation& Burst() const {
    return *hydrant.GetGameObject().GetComponentInChildren<GidrantBreakAnimation>();
  }
  engine::render::LineRenderer& Line(int jet) const {
    const engine::Transform* origin = jet == 1 ? hydrant.RayOrigin1() : hydrant.RayOrigin2();
    return *origin->GetChild(0).GetGameObject().GetComponent<engine::render::LineRenderer>();
  }

  Gidrant& hydrant;
};

TEST_F(Hydrants, AJetHurtsAndWetsOnlyTheFirstThingWithinFiveUnits) {
  struct Case {
    float distance;
    bool reached;
  } cases[] = {{1.0f, true}, {4.8f, true}, {5.3f, false}};
  for (const Case& c : cases) {
    Gidrant& h = Place<Gidrant>("gidrant", engine::Vector3(0, 0, 40));
    const engine::Transform& jet = *h.RayOrigin1();
    testing_support::Crate& hit = Target(jet.Position() + jet.Forward() * c.distance, 1);
    testing_support::Crate& behind =
        Target(jet.Position() + jet.Forward() * (c.distance + 0.5f), 1);
    h.Kill();
    Steps(10);
    EXPECT_EQ(hit.hits > 0, c.reached) << c.distance;
    EXPECT_EQ(behind.hits, 0) << "only the first collider along the jet";
    if (c.reached) {
      EXPECT_NEAR(hit.taken, 20.0f * kStep * static_cast<float>(hit.hits), 1e-3f);
      ASSERT_FALSE(hit.conditions.empty());
      EXPECT_EQ(hit.conditions.back().Element->Id(), "Water");
    }
    engine::Destroy(h.GetGameObject());
    engine::Destroy(hit.GetGameObject());
    engine::Destroy(behind.GetGameObject());
    Steps(1);
  }
}

TEST_F(Hydrants, TheWaterPassesThroughTriggerVolumes) {
  testing_support::Crate& trigger = Target(AlongJet1(1.5f), 1);
  trigger.GetTransform()
      .GetChild(0)
      .GetGameObject()
      .GetComponent<engine::physics::SphereCollider>()
      ->SetIsTrigger(true);
  testing_support::Crate& wet = Target(AlongJet1(3.0f), 1);
  hydrant.Kill();
  Steps(5);
  EXPECT_EQ(trigger.hits, 0);
  EXPECT_GT(wet.hits, 0);
}

TEST_F(Hydrants, TheJetsRunForTheirDurationOnceAndThePiecesFlyOffInsideTheLevel) {
  testing_support::Crate& wet = Target(AlongJet1(2.0f), 1);
  hydrant.Kill();
  EXPECT_TRUE(hydrant.Used());
  std::vector<engine::GameObject*> pieces;
  for (const char* name : {"Cap", "Left nozzle", "Right nozzle"}) {
    for (engine::GameObject* root : level->RootObjects())
      if (root->Name() == name) pieces.push_back(root);
  }
  EXPECT_EQ(pieces.size(), 3u) << "detached, at the top of the level's scene";
  Steps(static_cast<int>(3.9f / kStep));
  EXPECT_TRUE(hydrant.IsRunning());
  Steps(static_cast<int>(0.1f / kStep) + 2);
  EXPECT_FALSE(hydrant.IsRunning());
  const int hits = wet.hits;
  EXPECT_GT(hits, 0) << "the spinning jets swept over it";
  hydrant.Heal(100.0f);
  hydrant.Kill();
  Steps(10);
  EXPECT_EQ(wet.hits, hits) << "a hydrant bursts once";
}

TEST_F(Hydrants, TheEndingThinsTheJetsAndSlowsTheSpinOverOneSecond) {
  GidrantBreakAnimation& burst = Burst();
  const float width = Line(1).StartWidth();
  hydrant.Kill();
  Steps(static_cast<int>(4.0f / kStep) + 1);
  ASSERT_TRUE(burst.IsEnding());
  const float yaw0 = burst.GetTransform().LocalEulerAngles().y;
  Steps(static_cast<int>(0.5f / kStep));
  for (int jet : {1, 2}) {
    EXPECT_NEAR(Line(jet).StartWidth(), width * 0.5f, width * 0.05f) << jet;
    EXPECT_FLOAT_EQ(Line(jet).StartWidth(), Line(jet).EndWidth()) << jet;
  }
  // Half a second at a speed falling from 180 to 90 degrees a second: about 68 degrees.
  float turned = std::fmod(burst.GetTransform().LocalEulerAngles().y - yaw0 + 360.0f, 360.0f);
  EXPECT_NEAR(turned, 67.5f, 4.0f);
  Steps(static_cast<int>(0.6f / kStep));
  EXPECT_FALSE(burst.IsEnding());
  EXPECT_FALSE(hydrant.RayOrigin1()->Parent()->GetGameObject().ActiveSelf())
      << "the geyser is hidden";
}

}  // namespace
