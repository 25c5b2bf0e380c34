#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <utility>

#include "engine/assets/asset_database.h"
#include "engine/assets/template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/content_types.h"
#include "game/enemies/movement/nav_mesh_movement.h"
#include "game/enemies/movement/physics_movement.h"

namespace {

using engine::Vector3;

// The world is built with this same value as its step, so one Step(kStep) call advances the
// simulation by one step of 20 ms.
constexpr float kStep = 0.02f;

// A floor with a navigation mesh and one walker of tests/game/enemies/data on it.
class MovementTest : public ::testing::Test {
 protected:
  MovementTest() {
    Enemies::RegisterContentTypes();
    engine::GameObject& floor = world.MainScene().CreateObject("Floor");
    // The box is 1 high and centred half a unit down, which puts its top at y = 0, the height used
    // for the destinations. It reaches from -20 to 20 in x and z, well beyond the walks.
    floor.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    floor.AddComponent<engine::physics::BoxCollider>().SetSize(Vector3(40, 1, 40));
    floor.AddComponent<engine::nav::NavMeshSurface>();
  }
  // Places the walker at z = -8 and runs one step before returning, so a position read afterwards
  // is that of a walker already settled into the world. Both kinds come back as the base type,
  // which lets one test body serve the two.
  Enemies::EnemyMovement& Spawn(const std::string& name) {
    engine::assets::LoadReport report;
    const auto* t = assets.Load<engine::assets::Template>("templates/" + name + ".json", report);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    walker = engine::assets::Instantiate(*t, nullptr, Vector3(0, 0, -8), engine::IdentityRotation);
    world.Step(kStep);
    return *walker->GetComponent<Enemies::EnemyMovement>();
  }
  // Steps until the walk ends (or the time runs out); the seconds it took.
  float WalkUntilStopped(Enemies::EnemyMovement& movement, float most = 20.0f) {
    float t = 0.0f;
    // The time limit keeps a walker that never arrives from hanging the test; the result is then
    // about `most`, which fails the caller's check on the time taken or on the distance.
    while (movement.IsMoving.Value() && t < most) {
      world.Step(kStep);
      t += kStep;
    }
    return t;
  }
  float DistanceTo(const Vector3& dest) const {
    return glm::distance(walker->GetTransform().Position(), dest);
  }

  engine::assets::AssetDatabase assets{ENEMIES_CONTENT_DIR, "data/"};
  engine::World world{engine::WorldSettings{kStep}};
  engine::GameObject* walker = nullptr;
};

TEST_F(MovementTest, BothWalkersReachTheDestinationAndStop) {
  for (const char* name : {"walker_nav", "walker_physics"}) {
    SCOPED_TRACE(name);
    Enemies::EnemyMovement& movement = Spawn(name);
    const Vector3 dest(2, 0, 6);
    // Move without a destination must leave the walker idle rather than send it to some default
    // point.
    movement.Move();
    EXPECT_FALSE(movement.IsMoving.Value()) << "nowhere to go yet";
    movement.SetDestination(dest);
    movement.Move();
    EXPECT_TRUE(movement.IsMoving.Value());
    const float took = WalkUntilStopped(movement);
    EXPECT_LT(took, 10.0f);
    EXPECT_TRUE(movement.DestReached());
    EXPECT_LE(DistanceTo(dest), 1.6f);
    const Vector3 stoppedAt = walker->GetTransform().Position();
    // Half a second of further steps would reveal a walker that slides on or sets off again.
    for (int i = 0; i < 25; ++i)
      world.Step(kStep);
    EXPECT_LT(glm::distance(walker->GetTransform().Position(), stoppedAt), 0.1f) << "stays";
    // The old walker is destroyed and a step is run before the next one is spawned at the same
    // spot, so the two do not meet.
    engine::Destroy(*walker);
    world.Step(kStep);
  }
}

TEST_F(MovementTest, TheAgentArrivesAtItsStoppingDistancePlusItsRadius) {
  // The cast is unchecked and holds only while this template carries a NavMeshMovement.
  auto& movement = static_cast<Enemies::NavMeshMovement&>(Spawn("walker_nav"));
  auto& agent = *walker->GetComponent<engine::nav::NavMeshAgent>();
  EXPECT_FLOAT_EQ(agent.Speed(), 3.0f);
  EXPECT_FLOAT_EQ(agent.StoppingDistance(), 1.0f);
  movement.SetDestination(Vector3(0, 0, 8));
  movement.Move();
  WalkUntilStopped(movement);
  // With a stopping distance of 1, the remaining 0.58 is the agent's radius.
  EXPECT_NEAR(DistanceTo(Vector3(0, 0, 8)), 1.58f, 0.1f);
  movement.SetSpeedModifier(0.3f);
  // The modifier scales the base speed: 3.0 × 0.3 = 0.9.
  EXPECT_FLOAT_EQ(agent.Speed(), 0.9f) << "in the same call";
}

TEST_F(MovementTest, AfterDisablingPhysicsTheAgentIgnoresEveryCommand) {
  auto& movement = Spawn("walker_nav");
  movement.SetDestination(Vector3(0, 0, 8));
  movement.Move();
  // One step puts the walk under way, so that DisablePhysics has a moving agent to stop.
  world.Step(kStep);
  movement.DisablePhysics();
  EXPECT_FALSE(movement.IsMoving.Value());
  EXPECT_FALSE(walker->GetComponent<engine::physics::Collider>()->Enabled());
  // The destination is still set from before, so this Move would start a walk if commands were
  // still obeyed.
  movement.Move();
  movement.Warp(Vector3(1, 0, 0), Vector3(0), 100.0f);
  EXPECT_FALSE(movement.IsMoving.Value());
}

TEST_F(MovementTest, PushesShoveTheAgentButNotThePhysicsWalker) {
  auto& agentWalker = Spawn("walker_nav");
  const Vector3 before = walker->GetTransform().Position();
  // The direction has length 3 but the shift is 0.2 and not 0.6, so its length does not count. The
  // agent's position is read without a step, since the push moves it within the call.
  agentWalker.Warp(Vector3(3, 0, 0), Vector3(0), 100.0f);  // 100 × 0.02 × 0.1 along +x
  EXPECT_NEAR(walker->GetTransform().Position().x - before.x, 0.2f, 0.02f);
  engine::Destroy(*walker);
  world.Step(kStep);
  auto& physicsWalker = Spawn("walker_physics");
  const Vector3 start = walker->GetTransform().Position();
  physicsWalker.Warp(Vector3(3, 0, 0), Vector3(0), 100.0f);
  // A step gives any force or velocity from the push time to show before the position is compared.
  world.Step(kStep);
  EXPECT_NEAR(glm::distance(walker->GetTransform().Position(), start), 0.0f, 0.01f);
}

// Out of reach: past the floor's far edge, and inside a closed pen of walls. The walker goes to
// the nearest point it can reach, stops there as arrived, and says so once.
TEST_F(MovementTest, ADestinationOutOfReachIsWalkedToItsNearestReachablePointAndLoggedOnce) {
  struct Case {
    const char* what;
    Vector3 dest;
    bool pen;
  };
  for (const Case& c : {Case{"off the mesh", Vector3(0, 0, 21), false},
                        Case{"behind a wall", Vector3(0, 0, 6), true}}) {
    SCOPED_TRACE(c.what);
    engine::GameObject& floor = *world.MainScene().Find("Floor");
    if (c.pen) {
      // Walls 1 thick round a 6 x 6 yard; the destination is near its south wall.
      for (const auto& [at, size] : {std::pair{Vector3(0, 1.5f, 4.5f), Vector3(8, 2, 1)},
                                     std::pair{Vector3(0, 1.5f, 11.5f), Vector3(8, 2, 1)},
                                     std::pair{Vector3(-3.5f, 1.5f, 8), Vector3(1, 2, 6)},
                                     std::pair{Vector3(3.5f, 1.5f, 8), Vector3(1, 2, 6)}}) {
        engine::GameObject& wall = world.MainScene().CreateObject("Wall", &floor.GetTransform());
        wall.GetTransform().SetLocalPosition(at);
        wall.AddComponent<engine::physics::BoxCollider>().SetSize(size);
      }
      floor.GetComponent<engine::nav::NavMeshSurface>()->Build();
    }
    engine::ScopedLogCapture log;
    auto& movement = static_cast<Enemies::NavMeshMovement&>(Spawn("walker_nav"));
    movement.SetDestination(c.dest);
    movement.Move();
    EXPECT_LT(WalkUntilStopped(movement), 10.0f) << "it stops instead of walking on the spot";
    EXPECT_TRUE(movement.DestReached());
    const Vector3 at = walker->GetTransform().Position();
    EXPECT_LT(DistanceTo(c.dest), c.pen ? 8.0f : 4.0f) << "as near as it gets";
    if (c.pen) {
      EXPECT_TRUE(std::abs(at.x) > 3.5f || at.z < 4.5f || at.z > 11.5f) << "outside the pen";
    } else {
      EXPECT_LT(at.z, 20.0f) << "on the floor";
    }
    movement.Move();
    WalkUntilStopped(movement);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot reach its destination"), 1);
    engine::Destroy(*walker);
    world.Step(kStep);
  }
}

TEST_F(MovementTest, ThePhysicsWalkerTurnsTowardsItsWayStepByStep) {
  auto& movement = Spawn("walker_physics");
  movement.SetDestination(Vector3(8, 0, -8));  // straight to the right
  // Move is not called here: the turn and the velocity are expected from SetDestination and one
  // step.
  world.Step(kStep);
  // One step covers 0.2 × 0.02 = 0.004 along the chord, which lies at 45 degrees, so x gains about
  // 0.0028.
  const Vector3 forward = walker->GetTransform().Forward();
  // A straight step of 0.2 per second along the chord from +z to +x.
  EXPECT_NEAR(forward.x, 0.2f * kStep / std::sqrt(2.0f), 1e-4f);
  // The walker already travels along +x at nearly full speed while still facing almost +z, so its
  // velocity does not wait for the turn.
  EXPECT_GT(walker->GetComponent<engine::physics::Rigidbody>()->Velocity().x, 3.9f);
}

}  // namespace
