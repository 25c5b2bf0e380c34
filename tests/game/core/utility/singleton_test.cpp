/*
 * Checks how a component type finds and remembers its single instance within a world. The instance
 * is looked for on request, kept while it lives, and looked for again once it has been destroyed.
 */
#include "game/core/utility/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Each class passes itself as the template argument, which gives it an instance separate from that
// of the other.
class Manager : public Utility::Singleton<Manager> {};
class Other : public Utility::Singleton<Other> {};

class SingletonTest : public ::testing::Test {
 protected:
  engine::World world;
};

TEST_F(SingletonTest, ExistsOnlyOnceAskedFor) {
  Manager& manager = world.MainScene().CreateObject("Manager").AddComponent<Manager>();
  EXPECT_FALSE(Manager::ObjectExists()) << "being in the scene is not enough";
  EXPECT_EQ(Manager::Instance(), &manager);
  EXPECT_TRUE(Manager::ObjectExists());
  EXPECT_EQ(Manager::InstanceNoVerbose(), &manager);
  EXPECT_FALSE(Other::ObjectExists()) << "each type has its own instance";
}

TEST_F(SingletonTest, FindsOnlyActiveInstancesInAnyLoadedScene) {
  // The two ways of being inactive: an object created switched off, and a disabled component on an
  // active object.
  world.MainScene().CreateObject("Hidden", nullptr, false).AddComponent<Manager>();
  world.MainScene().CreateObject("Off").AddComponent<Manager>().SetEnabled(false);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::ObjectExists());
  // The failed search above is not remembered, so an instance that turns up later, even in another
  // scene, is found.
  Manager& inLevel = world.CreateScene("Level").CreateObject("Manager").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &inLevel);
}

TEST_F(SingletonTest, ADestroyedInstanceIsForgottenAndTheNextOneFound) {
  engine::GameObject& first = world.MainScene().CreateObject("First");
  first.AddComponent<Manager>();
  Manager& second = world.MainScene().CreateObject("Second").AddComponent<Manager>();
  ASSERT_EQ(Manager::Instance()->GetGameObject().Name(), "First");
  engine::Destroy(first);
  EXPECT_TRUE(Manager::ObjectExists()) << "destruction waits for the end of the frame";
  // Destroy only marks the object; the step carries it out, and only then may the second instance
  // take over.
  world.Step(0.01f);
  EXPECT_FALSE(Manager::ObjectExists());
  EXPECT_EQ(Manager::Instance(), &second);
}

TEST_F(SingletonTest, KeepsTheFoundInstanceWhileItLives) {
  world.MainScene().CreateObject("First").AddComponent<Manager>();
  Manager* found = Manager::Instance();
  // Being inactive rules out an instance only during a search, not once it has been found.
  found->GetGameObject().SetActive(false);
  world.MainScene().CreateObject("Second").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), found) << "remembered, not searched again";
}

}  // namespace
