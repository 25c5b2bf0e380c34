#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/collider.h"

namespace {

using engine::Vector3;
using engine::nav::NavMeshAgent;
using engine::nav::NavMeshSurface;

// Goes both to the world settings and to Step, so the two agree. 50 steps make one second.
constexpr float kStep = 0.02f;

// A 20 × 20 floor with a wall across its middle, open at both ends (x from -6 to 6, z = 0).
class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    // Created first because AddBox parents each box to it, which puts the geometry below the
    // object that holds the surface.
    level = &world.MainScene().CreateObject("Level");
    // Centred at -0.5 with a height of 1, so the top of the floor lies at y = 0, where the agents
    // are placed.
    AddBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    AddBox("Wall", Vector3(0, 1, 0), Vector3(12, 2, 1));
    surface = &level->AddComponent<NavMeshSurface>();
  }
  void AddBox(const char* name, const Vector3& position, const Vector3& size) {
    engine::GameObject& o = world.MainScene().CreateObject(name, &level->GetTransform());
    o.GetTransform().SetPosition(position);
    o.AddComponent<engine::physics::BoxCollider>().SetSize(size);
  }
  // Places the object before adding the agent, so the agent starts out at the given position and
  // does not have to be moved there.
  NavMeshAgent& Agent(const char* name, const Vector3& position) {
    engine::GameObject& o = world.MainScene().CreateObject(name);
    o.GetTransform().SetPosition(position);
    return o.AddComponent<NavMeshAgent>();
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i)
      world.Step(kStep);
  }

  engine::World world{engine::WorldSettings{kStep}};
  engine::GameObject* level = nullptr;
  NavMeshSurface* surface = nullptr;
};

TEST_F(Navigation, AgentsWalkAroundObstaclesAndStopWithinTheirStoppingDistance) {
  NavMeshAgent& agent = Agent("Enemy", Vector3(0, 0, -5));
  agent.SetStoppingDistance(1.0f);
  Steps(1);
  ASSERT_TRUE(agent.IsOnNavMesh());
  const Vector3 goal(0, 0, 5);
  ASSERT_TRUE(agent.SetDestination(goal));
  // The path is not there yet when the call returns. The next step computes it, and
  // RemainingDistance is checked only after that.
  EXPECT_TRUE(agent.PathPending());
  Steps(1);
  EXPECT_FALSE(agent.PathPending());
  // The straight line is 10 long. Even touching the corners of the wall, the way round takes 7.5 +
  // 1 + 7.5 = 16, so 14 separates the two.
  EXPECT_GT(agent.RemainingDistance(), 14.0f) << "the way round the wall, not through it";
  float widest = 0.0f;
  for (int i = 0; i < 500; ++i) {
    Steps(1);
    widest = std::max(widest, std::abs(agent.GetTransform().Position().x));
    // Being close is not enough to leave the loop, because the agent may still be slowing down.
    // The loop gives up after 500 steps, or 10 seconds.
    if (agent.RemainingDistance() <= 1.0f && agent.Velocity() == Vector3(0.0f)) break;
  }
  const Vector3 end = agent.GetTransform().Position();
  EXPECT_GT(widest, 6.0f) << "went past an end of the wall";
  EXPECT_LE(glm::distance(end, goal), 1.05f);
  EXPECT_GT(glm::distance(end, goal), 0.5f) << "stopped at the stopping distance, not on it";
  EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
  // The wall is 1 thick and centred on z = 0, so its far side is at 0.5 and the agent must have
  // got beyond it.
  EXPECT_GT(end.z, 0.5f);
  EXPECT_GT(engine::Angle(agent.GetTransform().Rotation(), engine::IdentityRotation), 1.0f)
      << "turned while walking";
}

TEST_F(Navigation, StoppingZeroesVelocityAndResumingWalksOn) {
  NavMeshAgent& agent = Agent("Enemy", Vector3(-8, 0, -5));
  Steps(1);
  agent.SetDestination(Vector3(8, 0, -5));
  Steps(30);
  ASSERT_GT(glm::length(agent.Velocity()), 1.0f);
  agent.SetIsStopped(true);
  EXPECT_EQ(agent.Velocity(), Vector3(0.0f));
  const Vector3 held = agent.GetTransform().Position();
  Steps(20);
  // Allows a little drift, but 20 steps at the speed seen above would cover far more than 0.05.
  EXPECT_LT(glm::distance(agent.GetTransform().Position(), held), 0.05f);
  agent.SetIsStopped(false);
  Steps(20);
  // No new destination is set, so the agent must have kept the old one while it was stopped.
  EXPECT_GT(agent.GetTransform().Position().x, held.x + 0.5f);
}

TEST_F(Navigation, DisabledAgentsIgnoreCommands) {
  NavMeshAgent& agent = Agent("Enemy", Vector3(-8, 0, -5));
  Steps(1);
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination(Vector3(8, 0, -5)));
  EXPECT_FALSE(agent.Warp(Vector3(5, 0, 5)));
  agent.SetIsStopped(true);
  EXPECT_FALSE(agent.IsStopped());
  EXPECT_FALSE(agent.Destination());
  agent.SetEnabled(true);
  Steps(20);
  // The refused commands are dropped and not saved up: once enabled again, the agent stays where
  // it was.
  EXPECT_NEAR(agent.GetTransform().Position().x, -8.0f, 0.01f);
}

TEST_F(Navigation, WarpAndMovingTheTransformTeleportTheAgent) {
  NavMeshAgent& agent = Agent("Enemy", Vector3(-8, 0, -5));
  Steps(1);
  ASSERT_TRUE(agent.Warp(Vector3(5, 3, 5)));
  EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.2f) << "dropped onto the mesh";
  agent.GetTransform().SetPosition(Vector3(-5, 0, 5));
  // The transform was written directly, so the agent has to pick up the new place in this step and
  // not pull the object back to the old one.
  Steps(1);
  EXPECT_NEAR(agent.GetTransform().Position().x, -5.0f, 0.01f);
  agent.SetDestination(Vector3(5, 0, 5));
  Steps(40);
  EXPECT_GT(agent.GetTransform().Position().x, -4.0f) << "still walks after the teleport";
}

TEST_F(Navigation, AgentsAvoidEachOther) {
  NavMeshAgent& a = Agent("A", Vector3(-6, 0, -5));
  // Set 0.1 to the side, so the two do not meet exactly head on.
  NavMeshAgent& b = Agent("B", Vector3(6, 0, -5.1f));
  Steps(1);
  a.SetDestination(Vector3(6, 0, -5));
  b.SetDestination(Vector3(-6, 0, -5));
  // Larger than any distance on the floor, whose diagonal is about 28, so the first step replaces
  // it.
  float closest = 100.0f;
  for (int i = 0; i < 300; ++i) {
    Steps(1);
    closest =
        std::min(closest, glm::distance(a.GetTransform().Position(), b.GetTransform().Position()));
  }
  // Two radii add up to 1.0, and 0.8 tolerates a slight overlap while passing.
  EXPECT_GT(closest, 0.8f) << "two agents of radius 0.5 pass each other";
  EXPECT_GT(a.GetTransform().Position().x, 4.0f);
  EXPECT_LT(b.GetTransform().Position().x, -4.0f);
}

TEST_F(Navigation, BakesAreCachedByContent) {
  Steps(1);
  engine::nav::NavigationSystem& system = engine::nav::NavigationSystem::For(world);
  ASSERT_TRUE(surface->Mesh());
  EXPECT_EQ(system.BakesRun(), 1);
  const auto first = surface->Mesh();
  EXPECT_TRUE(surface->Build());
  EXPECT_EQ(system.BakesRun(), 1);
  EXPECT_EQ(surface->Mesh(), first);
  const auto path = first->CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 5));
  ASSERT_GE(path.corners.size(), 3u) << "corners round the wall";
  world.MainScene().Find("Level/Wall")->GetTransform().SetPosition(Vector3(0, 1, 8));
  EXPECT_TRUE(surface->Build());
  EXPECT_EQ(system.BakesRun(), 2) << "other content bakes anew";
}

// Paths say how far they get: round the open wall to the goal; to the nearest point of the mesh
// for a goal past its edge; up to the wall once it closes the floor off.
TEST_F(Navigation, PathsThatCannotReachTheirGoalSaySoAndEndAtTheNearestReachablePoint) {
  struct Case {
    const char* what;
    Vector3 goal;
    bool closeWall;
    engine::nav::NavMeshPathStatus status;
    float endZ;  // where the last corner is
  };
  using engine::nav::NavMeshPathStatus;
  for (const Case& c :
       {Case{"reachable", Vector3(0, 0, 5), false, NavMeshPathStatus::Complete, 5},
        Case{"off the mesh", Vector3(0, 0, 11), false, NavMeshPathStatus::Partial, 9.5f},
        Case{"behind a wall", Vector3(0, 0, 5), true, NavMeshPathStatus::Partial, -1.0f}}) {
    SCOPED_TRACE(c.what);
    if (c.closeWall) {
      world.MainScene()
          .Find("Level/Wall")
          ->GetComponent<engine::physics::BoxCollider>()
          ->SetSize(Vector3(20, 2, 1));
    }
    ASSERT_TRUE(surface->Build());
    const engine::nav::NavMeshPath path = surface->Mesh()->CalculatePath(Vector3(0, 0, -5), c.goal);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_EQ(path.status, c.status);
    EXPECT_EQ(path.Reaches(), c.status == NavMeshPathStatus::Complete);
    EXPECT_FALSE(path.cut);
    EXPECT_NEAR(path.corners.back().z, c.endZ, 0.6f);
  }
  EXPECT_EQ(surface->Mesh()->CalculatePath(Vector3(0, 0, -5), Vector3(0, 0, 30)).status,
            engine::nav::NavMeshPathStatus::Invalid)
      << "nowhere near the mesh";
}

TEST(NavigationErrors, ALevelWithoutWalkableGeometryLogsAndCarriesOn) {
  // Declared before the world, so it is still capturing while the world is torn down.
  engine::ScopedLogCapture log;
  engine::World world{engine::WorldSettings{kStep}};
  engine::GameObject& level = world.MainScene().CreateObject("Level 7");
  // There are no colliders below this object, so the bake has nothing to work with and the agent
  // finds no mesh.
  level.AddComponent<NavMeshSurface>();
  engine::GameObject& enemy = world.MainScene().CreateObject("Enemy");
  NavMeshAgent& agent = enemy.AddComponent<NavMeshAgent>();
  world.Step(kStep);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "NavMeshSurface on 'Level 7': no walkable"), 1);
  EXPECT_FALSE(agent.SetDestination(Vector3(1, 0, 1)));
  EXPECT_FALSE(agent.IsOnNavMesh());
  // One more frame with the agent off the mesh has to pass without trouble.
  world.Step(kStep);
}

}  // namespace
