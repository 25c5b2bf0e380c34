#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/core/hub/hub.h"
#include "game/objects/dynamic_objects_handler.h"

namespace {

using Levels::DynamicObjectsHandler;

std::vector<std::string> returned;

// A pooled effect without a pool: it records its return, and may take a second one into
// service on its way out (as an effect that plays a sound when it is returned).
class TestEffect : public engine::Component, public Pooling::IGenericPoolElement {
 public:
  TestEffect* spawnOnReturn = nullptr;

  int PoolRef() const override { return 0; }
  void SetPoolRef(int) override {}
  bool IsAvailable() const override { return true; }
  bool IsCommissioned() const override { return commissioned; }
  void SetIsCommissioned(bool c) override { commissioned = c; }
  bool UsesAutoPool() const override { return false; }
  void SetUsesAutoPool(bool) override {}
  void Commission() override {
    commissioned = true;
    Levels::DynamicObjects::Track(*this);
  }
  void Decommission() override {
    if (!commissioned) return;
    commissioned = false;
    Levels::DynamicObjects::StopTracking(*this);
    returned.push_back(GetGameObject().Name());
    if (spawnOnReturn != nullptr) spawnOnReturn->Commission();
  }
  engine::GameObject& ElementObject() const override { return GetGameObject(); }
  engine::Transform& ElementTransform() const override { return GetTransform(); }

  bool commissioned = false;
};

class DynamicObjectsHandlerTest : public ::testing::Test {
 protected:
  DynamicObjectsHandlerTest() {
    returned.clear();
    handler = &world.MainScene().CreateObject("Tracker").AddComponent<DynamicObjectsHandler>();
  }
  TestEffect& Effect(const std::string& name) {
    return world.MainScene().CreateObject(name).AddComponent<TestEffect>();
  }

  engine::World world;
  DynamicObjectsHandler* handler = nullptr;
};

TEST_F(DynamicObjectsHandlerTest, CleanupReturnsWhatIsStillOutInTrackingOrder) {
  TestEffect& a = Effect("a");
  TestEffect& b = Effect("b");
  TestEffect& c = Effect("c");
  a.Commission();
  b.Commission();
  c.Commission();
  b.Decommission();
  ASSERT_EQ(handler->TrackedCount(), 2u);

  Data::Hub::Cleanup.OnNext({});
  EXPECT_EQ(returned, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(handler->TrackedCount(), 0u);
  EXPECT_FALSE(a.IsCommissioned());
  EXPECT_FALSE(c.IsCommissioned());
}

TEST_F(DynamicObjectsHandlerTest, ObjectTakenDuringACleanupIsReturnedAtOnce) {
  TestEffect& shot = Effect("shot");
  TestEffect& sound = Effect("sound");
  shot.spawnOnReturn = &sound;
  shot.Commission();

  Data::Hub::Cleanup.OnNext({});
  EXPECT_EQ(returned, (std::vector<std::string>{"shot", "sound"}));
  EXPECT_FALSE(sound.IsCommissioned());
  EXPECT_EQ(handler->TrackedCount(), 0u);
}

TEST_F(DynamicObjectsHandlerTest, DestroyedObjectIsSkippedAndASecondHandlerRemovesItself) {
  TestEffect& gone = Effect("gone");
  gone.Commission();
  engine::Destroy(gone.GetGameObject());
  engine::GameObject& second = world.MainScene().CreateObject("Second tracker");
  second.AddComponent<DynamicObjectsHandler>();
  const engine::Ref<engine::GameObject> secondRef = &second;
  world.Step(0.02f);

  EXPECT_EQ(DynamicObjectsHandler::Instance(), handler);
  EXPECT_FALSE(secondRef);
  Data::Hub::Cleanup.OnNext({});
  EXPECT_TRUE(returned.empty());
}

}  // namespace
