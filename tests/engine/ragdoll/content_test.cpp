/*
 * Loads an enemy from scene data and checks that its walking agent and its puppet work together in
 * one world. The physics, nav and ragdoll content types are registered before the scene is loaded.
 * The test then compares loaded values with expected ones, sends the agent off and steps the
 * world, and the puppet's first body has to arrive with the walker.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/content_types.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/content_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/content_types.h"
#include "engine/ragdoll/puppet.h"

namespace {

// An enemy as a level file gives it: an agent that walks, and a puppet built from its bones.
TEST(EnemyContent, AnAgentWithAPuppetLoadsFromAScene) {
  engine::physics::RegisterContentTypes();
  engine::nav::RegisterContentTypes();
  engine::ragdoll::RegisterContentTypes();
  engine::assets::AssetDatabase assets(RAGDOLL_CONTENT_DIR, "data/");
  engine::World world{engine::WorldSettings{0.02f}};
  auto& scenes = world.AddSystem(std::make_unique<engine::assets::SceneManager>(world, assets));
  engine::Scene* level = scenes.LoadScene("enemy");
  ASSERT_NE(level, nullptr);
  engine::GameObject& enemy = *level->Find("Enemy");
  auto& puppet = *enemy.GetComponent<engine::ragdoll::Puppet>();
  ASSERT_EQ(puppet.Muscles().size(), 2u);
  EXPECT_EQ(puppet.GetUpDelay(), 1.5f);
  EXPECT_EQ(puppet.Muscles()[1]->Body()->Mass(), 6.0f);
  auto& agent = *enemy.GetComponent<engine::nav::NavMeshAgent>();
  EXPECT_EQ(agent.Speed(), 2.0f);
  world.Step(0.02f);
  ASSERT_TRUE(agent.SetDestination(engine::Vector3(0, 0, 5)));
  // 400 steps of 0.02 s make 8 s. About 4.5 units at speed 2 take little more than 2 s, so the
  // walk is long over when z is read.
  for (int i = 0; i < 400; ++i)
    world.Step(0.02f);
  const float z = enemy.GetTransform().Position().z;
  EXPECT_GT(z, 4.0f) << "walked to its stopping distance";
  EXPECT_LE(z, 4.55f);
  EXPECT_NEAR(puppet.Muscles()[0]->Body()->Position().z, z, 0.15f) << "the ragdoll came along";
  EXPECT_TRUE(puppet.HasBalance());
}

}  // namespace
